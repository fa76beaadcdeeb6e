/*
 * Names the player's place by asking what lies on top first: the device's dialogs and movies, then
 * popups, loading, credits and the taxi, then the map, and last the screen mode. The first match
 * wins, so the order of the tests is part of the answer. Monkey compares the words "level" and
 * "boss level", so they must change in both places.
 */
#include "monkey/places.h"

namespace inkaroo::monkey {
namespace {

// Needs `mapScreen`, which placeOf has tested. The map itself may still be absent.
std::string_view placeOnMap(Game& game) {
    if (game.ui.mapScreen->optionsShown()) return "options";
    if (!game.level_select.map) return "pearl intro";
    if (game.help_overlay.moveTutorial) return "move tutorial";
    return toText(game.level_select.map->type);
}

std::string_view placeInLevel(Game& game) {
    // Asked first, because a bonus game runs under the same screen mode as a level.
    if (game.mini_game.activated()) return game.mini_game.round ? "bonus round" : "bonus feeding";
    if (game.result_vars.currentLevel == testLevelID) return "test level";
    return game.game_main.playState().levelType == LevelKind::boss ? "boss level" : "level";
}

} // namespace

std::string_view placeOf(Driver& driver) {
    Game& game = driver.game();
    if (driver.device().showsDialog()) return "dialog";
    if (!driver.device().movies().file().empty()) return "movie";
    if (game.popups.top()) return "popup";
    if (game.loader.getLoading()) return "loading";
    if (game.endcredits.creditsPlaying()) return "credits";
    if (game.taxi_bubble.sign && game.inko.mode() == HeroMode::addToTaxi) return "taxi";
    if (game.ui.mapScreen) return placeOnMap(game);

    switch (game.settings.mode) {
    // Once a slot number is set the slots no longer count as the place, even if the loader isn't
    // busy yet.
    case ScreenMode::showGameSelectScreen: return game.settings.gameNumber ? "loading" : "slots";
    case ScreenMode::editor: return "editor";
    case ScreenMode::inGame: return placeInLevel(game);
    case ScreenMode::waitEndGame: return game.game_main.playState().mode == PlayMode::tryAgain ? "defeat" : "ending";
    case ScreenMode::showResults: return "results";
    default: return "between screens";
    }
}

} // namespace inkaroo::monkey
