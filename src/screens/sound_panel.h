/*
 * Declares a board with two switches, each of which pairs its state with the button and label that
 * show it; the height of a tap tells which one is meant.
 */
#pragma once

#include "screens/sub_panel.h"

namespace inkaroo {

// The slot's music and sound switches.
class SoundPanel : public SubPanel {
public:
    SoundPanel(const Context& context, const ScreenLinks& links);

private:
    struct Switch {
        std::string_view name;
        // The state on show. `flip` changes it first, since both file names are derived from it.
        bool on = false;
        Ref<Image> button;
        Ref<Image> label;

        std::string buttonFile() const;
        std::string labelFile() const;
    };

    Switch addSwitch(std::string_view name, bool on, Vec2 buttonAt, Vec2 labelAt);
    void flip(Switch& setting, bool forceSound);
    void tapped(Vec2 at) override;

    Switch music;
    Switch sound;
};

} // namespace inkaroo
