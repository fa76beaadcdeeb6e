#pragma once

#include "engine/roster.h"
#include "screens/sub_panel.h"
#include "widgets/button.h"

#include <array>
#include <vector>

namespace inkaroo {

struct ScreenLinks;

// The bar of five buttons along the bottom of a map, with the sub-panels that they open.
class OptionsPanel : public GameObject {
public:
    OptionsPanel(const Context& context, const ScreenLinks& neighbours);

    // A second call does nothing.
    void close();
    void removeSubPanels();

    Signal<> closing;
    // It has slid off the screen.
    Signal<> gone;

private:
    using Place = Single<SubPanel>;

    template <class Panel>
    void addPanelButton(const ButtonOptions& options, Place& place);
    void remove(Place& place);
    std::array<Place*, 4> places() { return {&legalSign, &soundPanel, &socialPanel, &helpSign}; }
    double hiddenY() const;

    const ScreenLinks& links;
    Owned<Image> optionsBG;
    Tween slide;
    std::vector<Owned<Button>> buttons;
    Place legalSign{engine};
    Place soundPanel{engine};
    Place socialPanel{engine};
    Place helpSign{engine};
};

} // namespace inkaroo
