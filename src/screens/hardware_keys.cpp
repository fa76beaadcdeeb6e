/*
 * Gives the back and menu keys the meaning that suits what is on the screen. onKey acts on a key's
 * release and drops it while something loads or a popup blocks; goBack then picks the one thing to
 * close or leave. On platforms other than the two tested in the constructor nothing is subscribed,
 * so keys do nothing here.
 */
#include "screens/hardware_keys.h"

#include "bonus/mini_game.h"
#include "frame/loader.h"
#include "frame/settings.h"
#include "frame/sys.h"
#include "hud/game_hud.h"
#include "hud/results_screen.h"
#include "platform/platform.h"
#include "screens/end_credits.h"
#include "screens/screen_switcher.h"
#include "screens/video_player.h"
#include "services/sound_engine.h"
#include "widgets/popups.h"
#include "widgets/toasts.h"

namespace inkaroo {
namespace {

constexpr Ms quitWindow = 3000ms;

} // namespace

HardwareKeys::HardwareKeys(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {
    const PlatformName name = platform.system.name();
    if (name == PlatformName::android || name == PlatformName::win)
        scope.listen(links.sys.keys, [this](const KeyEvent& event) { onKey(event); }).detach();
}

void HardwareKeys::onKey(const KeyEvent& event) {
    // A screen that is half built, or waiting for a popup's answer, must not be taken away.
    if (event.phase != KeyEvent::Phase::up || links.loader.getLoading() || links.popups.blocking()) return;

    if (event.key == Key::back) {
        goBack();
        sound_engine.playSound("close");
    } else if (links.ui.mapScreen) {
        // Any key but back gets here, as long as there is a map screen.
        links.ui.mapScreen->toggleOptions();
    }
}

void HardwareKeys::goBack() {
    // Credits and movies are asked about before the mode, which would otherwise send the press to
    // one of the screens below.
    if (links.endcredits.creditsPlaying()) return links.endcredits.destroy();
    if (links.video_player.moviePlaying()) return links.video_player.doNext();

    switch (settings.mode) {
    case ScreenMode::showSelectScreen:
        // With the options open, the first press closes them and a second leaves the map.
        if (links.ui.mapScreen->optionsShown())
            links.ui.mapScreen->closeOptions();
        else
            links.ui.backFromMap();
        break;
    case ScreenMode::inGame:
        if (!links.mini_game.activated()) links.gameHud.quitFunction();
        break;
    case ScreenMode::showResults:
        if (!links.mini_game.activated()) links.resultsScreen.clickMapHandler();
        break;
    case ScreenMode::showGameSelectScreen: askToQuit(); break;
    default: break;
    }
}

void HardwareKeys::askToQuit() {
    // After a press at 0s, one at 2s quits, while one at 4s finds the timer run out and counts as
    // a first press again.
    if (backPressedOnce) return platform.system.requestExit();
    links.toast.show("Press back again to quit.", quitWindow);
    // The callback is empty because the running timer is itself the flag.
    backPressedOnce = scope.after(quitWindow, [] {});
}

} // namespace inkaroo
