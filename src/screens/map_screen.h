#pragma once

#include "engine/roster.h"
#include "screens/bubble_stream.h"
#include "screens/options_panel.h"
#include "screens/pearl_intro.h"

namespace inkaroo {

class MapHost;

// The screen around a map or the pearl intro: the two corner buttons, the options panel and the rising bubbles.
class MapScreen : public GameObject {
public:
    MapScreen(const Context& context, const ScreenLinks& neighbours, MapHost& switcher);

    void showMapButtons();
    void hideMapButtons();

    // From its opening until it has slid out again.
    bool optionsShown() const { return static_cast<bool>(options); }
    void closeOptions();
    void toggleOptions();

    // Stops everything on the screen at once.
    void destroy(bool keepScore);

    BubbleStream breath;
    Signal<> backWanted;

private:
    void addMapButtons();
    void pressBack();
    void openOptions();
    void removeOptionsAtOnce();
    void levelSelectOnCreate();

    const ScreenLinks& links;
    MapHost& host;
    Owned<Button> backButton;
    Owned<Button> optionsButton;
    Single<OptionsPanel> options{engine};
    Single<PearlIntro> intro{engine};
};

} // namespace inkaroo
