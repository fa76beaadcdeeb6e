#pragma once

#include "screens/sub_panel.h"

namespace inkaroo {

// The two ways to share the slot's score, side by side.
class SocialPanel : public SubPanel {
public:
    SocialPanel(const Context& context, const ScreenLinks& neighbours);

private:
    void tapped(Vec2 at) override;

    const ScreenLinks& links;
};

} // namespace inkaroo
