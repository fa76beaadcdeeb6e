#pragma once

#include "services/game_object.h"

namespace inkaroo {

class EndCredits;
class GameHud;
class Loader;
class MiniGame;
class Popups;
class ResultsScreen;
class ScreenSwitcher;
class Sys;
class Toasts;
class VideoPlayer;
struct KeyEvent;

// The back and menu keys, on the platforms that have them.
class HardwareKeys : public GameObject {
public:
    struct Links {
        Sys& sys;
        const Loader& loader;
        const Popups& popups;
        Toasts& toast;
        GameHud& gameHud;
        ResultsScreen& resultsScreen;
        const MiniGame& mini_game;
        EndCredits& endcredits;
        VideoPlayer& video_player;
        ScreenSwitcher& ui;
    };

    HardwareKeys(const Context& context, const Links& neighbours);

private:
    void onKey(const KeyEvent& event);
    void goBack();
    void askToQuit();

    Links links;
    // While it runs, another press ends the application.
    Timer backPressedOnce;
};

} // namespace inkaroo
