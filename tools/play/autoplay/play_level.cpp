/*
 * Plays a level until its results show, and counts the attempts. Each attempt goes to the player
 * that suits the level, then heads for the chest if play is still on; the next one follows the
 * same plan once the level is in play again.
 */
#include "autoplay/play_level.h"

#include "autoplay/attempt.h"
#include "solver/solutions.h"

#include <fmt/format.h>

namespace inkaroo::autoplay {
namespace {

constexpr int mostAttempts = 40;
constexpr int mostTapsAtChest = 200;

// Ends the attempt one way or the other: in the chest, or out of moves.
void makeForChest(Driver& driver) {
    Game& game = driver.game();
    // The fixed seed gives every attempt the same detours.
    Random detours{1};
    for (int taps = 0; taps < mostTapsAtChest && isPlaying(game); ++taps) {
        // Jellyfish may stand in the straight way.
        const Vec2 elsewhere{detours.between(35, 605), detours.between(35, 835)};
        driver.tap(taps % 2 == 0 ? game.finish.position() : elsewhere);
        driver.wait();
        awaitTurn(driver);
    }
}

void playAttempt(Driver& driver, const solver::Plan& plan) {
    Game& game = driver.game();
    if (game.mini_game.activated())
        playBonusGame(driver);
    else if (game.game_main.playState().levelType == LevelKind::boss)
        fightBoss(driver);
    else
        followPlan(driver, plan);
    // Taps nothing if the attempt is already over.
    makeForChest(driver);
}

} // namespace

int playLevel(Driver& driver, Campaign campaign, int level) {
    Game& game = driver.game();
    const auto showsResults = [&] { return game.settings.mode == ScreenMode::showResults; };
    const auto hasBegun = [&] { return game.settings.mode == ScreenMode::inGame && isPlaying(game); };
    const solver::Plan plan = solver::solutionOf(campaign, level);
    int attempts = 0;
    while (driver.waitUntil([&] { return hasBegun() || showsResults(); })) {
        // Checked before counting, so results already on show at the start give 0.
        if (showsResults()) return attempts;
        // A 41st attempt is not played: it breaks out to the exception, where a wait that times
        // out ends as well.
        if (++attempts > mostAttempts) break;
        playAttempt(driver, plan);
    }
    throw std::runtime_error(fmt::format("level {} of {} was not won", level, toText(campaign)));
}

} // namespace inkaroo::autoplay
