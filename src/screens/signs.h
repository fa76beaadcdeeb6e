#pragma once

#include "screens/sub_panel.h"

namespace inkaroo {

class Band;

// The maker's sign: five boards that open web pages, with the band marching above them.
class LegalSign : public SubPanel {
public:
    LegalSign(const Context& context, const ScreenLinks& links);

    void onRemove() override;

private:
    void tapped(Vec2 at) override;

    Band& band;
};

// How to play, in three pictures.
class HelpSign : public SubPanel {
public:
    HelpSign(const Context& context, const ScreenLinks& links);

private:
    void tapped(Vec2) override { close(); }
    void onClose() override;
};

} // namespace inkaroo
