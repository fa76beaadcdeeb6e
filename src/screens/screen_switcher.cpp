/*
 * Leads between movies, save slots, maps, the shop, the editor and test levels, largely in answer
 * to signals from other modules. The saved level type tells showMap() what to build, so methods
 * that change the destination save it first. On the way into the shop the campaign and the hero's
 * position are stored, and backFromMap() uses them to return. destroyCurScreen() sets the mode to
 * none, so it must come before beginSwitch().
 */
#include "screens/screen_switcher.h"

#include "actors/hero.h"
#include "editor/level_editor.h"
#include "effects/backdrop.h"
#include "effects/background_fx.h"
#include "frame/holders.h"
#include "frame/loader.h"
#include "frame/settings.h"
#include "hud/pearl_counter.h"
#include "map/map_position.h"
#include "play/level_controller.h"
#include "screens/video_player.h"
#include "services/play_timer.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "text/fonts.h"
#include "widgets/help_star.h"
#include "widgets/popups.h"

namespace inkaroo {
namespace {

// Replaces the hero's map position on arrival at the entrance; the position on the campaign's map
// has been stored by then.
constexpr Vec2 shopEntranceStart{320, 438};

} // namespace

ScreenSwitcher::ScreenSwitcher(const Context& context, const ScreenLinks& neighbours)
    : GameObject(context), links(neighbours), builder(engine, links.loader) {
    LevelController& game_main = links.game_main;
    scope.listen(game_main.screenReplaced, [this] { destroyCurScreen(); }).detach();
    scope.listen(game_main.mapWanted, [this] { showMap(); }).detach();
    scope.listen(game_main.mapAhead, [this] { foreseeMap(database.levelType()); }).detach();
    scope.listen(game_main.movieWanted, std::bind_front(&ScreenSwitcher::playMovie, this)).detach();
    scope.listen(links.popups.gameToShop, [this] { gameToShop(); }).detach();
    scope.listen(game_main.testLevelFinished, [this] { links.level_editor.offerToSave(); }).detach();
    scope.listen(links.level_editor.left, [this](ScreenMode next) { leaveEditor(next); }).detach();
}

void ScreenSwitcher::beginSwitch(ScreenMode mode) {
    settings.mode = mode;
    links.help_star.stop(true);
    links.background_fx.resetAllBubble();
}

void ScreenSwitcher::playMovie(const std::string& file, Callback onDone) {
    // Lets go of what foreseeMap() asked for, to leave the memory to the movie.
    links.loader.forget();
    links.video_player.play(file, std::move(onDone));
}

void ScreenSwitcher::showIntro() {
    if (database.load(keys::introShown)) return showSlots();
    // Saved ahead of the movie, so an intro that is broken off counts as shown.
    database.save(keys::introShown, true);
    beginSwitch(ScreenMode::showIntro);
    playMovie("movie_intro.mp4", [this] { showSlots(); });
}

void ScreenSwitcher::showEditor() {
    destroyCurScreen();
    beginSwitch(ScreenMode::editor);
    sound_engine.playSound("zoomIn");
    links.game_main.stopGameListeners();
    links.level_editor.init();
}

void ScreenSwitcher::leaveEditor(ScreenMode next) {
    // Whatever mode the editor asks for, anything but a test level ends on the map.
    if (next != ScreenMode::testLevel) return showMap();
    beginSwitch(next);
    links.game_main.startLevel(testLevelID);
}

void ScreenSwitcher::showShop(MapType room) {
    destroyCurScreen();
    if (room == MapType::shopMain) {
        database.save(keys::shopMode, 1);
        // Has to run before the new level type is saved below, since it takes the campaign from
        // the old one.
        rememberWayBack(links.inko.image->position());
        settings.userData.inkoLevelSelect = shopEntranceStart;
    }
    database.save(keys::levelType, room);
    showMap();
}

// Moving about inside the shop changes nothing.
void ScreenSwitcher::rememberWayBack(Vec2 position) {
    // Leaving a campaign's map at (200, 500) stores that campaign, 200 and 500. Going from the
    // entrance into a room and back finds no campaign here and keeps those values.
    const auto campaign = campaignOf(database.levelType());
    if (!campaign) return;
    database.save(keys::oldLevelType, campaign);
    database.save(keys::inkoOldX, position.x);
    database.save(keys::inkoOldY, position.y);
}

void ScreenSwitcher::gameToShop() {
    Hero& inko = links.inko;
    // During a level the hero's image stands somewhere in the level, so the saved map position is
    // used in its place.
    rememberWayBack(inko.type() == HeroType::gameplay ? loadMapPosition(context()) : inko.image->position());
    links.game_main.stopGameListeners();
    sound_engine.playSound("zoomIn");
    inko.setVisibleFalse();
    // For this room showShop() does not store the way back itself, which is why it was done above.
    showShop(MapType::shopGame);
}

void ScreenSwitcher::backFromMap() {
    // Done first, while the settings still belong to the map that is being left.
    saveMapPosition(context(), settings.userData.inkoLevelSelect);
    links.playTimer.saveAndReset();
    links.playTimer.saveRemote();
    sound_engine.playSound("button_close");

    links.game_main.stopGameListeners();
    destroyCurScreen();
    links.inko.setVisibleFalse();
    links.pearlCounter.hidePearlCounter();
    fonts.setText(FontName::letters, " ");

    // From a room, the first press leads to the entrance, the second to the stored campaign's map
    // and the third to the save slots.
    if (isShopRoom(database.levelType())) {
        showShop(MapType::shopMain);
    } else if (const auto campaign = database.load(keys::oldLevelType)) {
        database.save(keys::levelType, mapOf(*campaign));
        // Without this the next press would find the campaign again and never reach the slots.
        database.save(keys::oldLevelType, std::nullopt);
        // Puts the hero back where the shop was entered, in place of the spot in the shop.
        saveMapPosition(context(), {database.load(keys::inkoOldX), database.load(keys::inkoOldY)});
        showMap();
    } else {
        sound_engine.stopMusic();
        settings.userData = {};
        // SlotScreen ignores taps on its cards while a game number is set, so it must be empty
        // before the slots appear.
        settings.gameNumber.reset();
        showSlots();
    }
}

void ScreenSwitcher::destroyCurScreen(bool keepScore) {
    // There may be no map, as after a level or on the slot screen; the rest is cleared all the
    // same.
    if (mapScreen) mapScreen->destroy(keepScore);
    mapScreen.reset();
    links.backdrop.removeBackground();
    holders.resetView();
    settings.mode = ScreenMode::none;
}

} // namespace inkaroo
