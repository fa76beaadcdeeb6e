/*
 * Carries a level from the event that decides it to the results or to another try. The collision
 * pass, the hero and the fish raise signals that lead here. A loss shows a notice and restarts
 * after a delay; a win closes play down, lets the hero dance and then stores the progress and
 * shows the results. Both delays belong to the try, so leaving the level cancels them.
 */
#include "play/level_controller.h"

#include "actors/chest.h"
#include "bonus/mini_game.h"
#include "effects/background_fx.h"
#include "frame/result_vars.h"
#include "hud/game_hud.h"
#include "hud/results_screen.h"
#include "objects/level_objects.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "store/database_methods.h"
#include "widgets/help_star.h"

// How the level controller wins and loses a level.
namespace inkaroo {
namespace {

constexpr Ms noticeTime = 1200ms;
// Counted from the same moment as the notice, this leaves 800 ms between the end of its 1200 ms
// and the restart.
constexpr Ms restartDelay = 2000ms;
constexpr Ms resultsDelay = 1500ms;

} // namespace

void LevelController::connectEndings() {
    scope.listen(links.inko.killedByBoss, [this] { onKilledByBoss(); }).detach();
    scope.listen(pass.outOfMoves, [this] { onOutOfMoves(); }).detach();
    scope.listen(links.objects.fish.lastKnockedOut, [this] { onLastFishKnockedOut(); }).detach();
    scope.listen(pass.reachedChestEarly, [this] { waitOnChest(); }).detach();
    scope.listen(pass.enteredChest, [this] { finishLevel(); }).detach();
}

void LevelController::onOutOfMoves() {
    links.inko.clearEnterframeTweens();
    // In a bonus game, running out of moves is a regular ending with results, so the level is not
    // marked as lost.
    if (links.mini_game.activated()) {
        links.mini_game.outofMoves();
        finishBonusGame();
        links.gameHud.showInfoScreen("minigame_outofmoves.png", noticeTime);
        return;
    }
    links.gameHud.showInfoScreen("outofmoves.png", noticeTime);
    links.objects.fish.stroboFish();
    loseLevel();
}

void LevelController::onKilledByBoss() {
    links.gameHud.showInfoScreen("attention.png", noticeTime, HudExit::keepMoves);
    loseLevel();
}

void LevelController::loseLevel() {
    // This is set while the collision pass may still be running: it makes the pass leave out
    // barriers and jellyfish, which could otherwise move a hero that has lost.
    state.mode = PlayMode::tryAgain;
    links.inko.setMode(HeroMode::cry);
    stopGameListeners();
    timerId = attempt.after(restartDelay, [this] { restartLevel(); });
}

void LevelController::onLastFishKnockedOut() {
    if (isLevel(Campaign::normal, 1)) basicsFishBeaten.emit();
}

// The collision pass goes on, unlike after `finishLevel`, because it has to notice when the chest
// has opened and then let the waiting hero in.
void LevelController::waitOnChest() {
    links.inko.setMode(HeroMode::waitFinish);
    closeDownPlay();
}

// The level is won from the moment the hero reaches the chest, even if it has to wait there.
void LevelController::closeDownPlay() {
    links.gameHud.hideGameHud();
    links.finish.stopFinger();
    links.background_fx.startSunbeamsStrobo();
    sound_engine.stopMusic();
    sound_engine.playSound("completed");
    if (links.result_vars.currentLevel == 1) firstChestReached.emit();
    links.help_star.stop();
}

void LevelController::finishLevel() {
    // A hero that waited has been through this already, so the sound and the signal come once per
    // win.
    if (links.inko.mode() != HeroMode::waitFinish) closeDownPlay();
    links.inko.finish([this] { onDanceDone(); });
    links.finish.setMode(ChestMode::ended);
    links.finish.stopFinger();
    stopGameListeners();
}

void LevelController::finishBonusGame() {
    const Ref<Group>& hero = links.inko.image;
    // The heading has to be read before `finishLevel` starts the dance that changes it.
    const double heading = hero->rotation;
    links.finish.popUpAt(hero->position());
    finishLevel();
    // The dance has set it upright; it swings there instead.
    attempt.tweenFrom(hero, {.rotation = heading}, {1500ms, Ease::easeOutElastic}).detach();
    // The passes have been stopped by now, so the opening chest does not finish the level a second
    // time.
    attempt.after(1000ms, [this] { links.finish.doOpenChest({}); }).detach();
}

void LevelController::onDanceDone() {
    links.finish.setMode(ChestMode::close);
    // The time of the dance still counts, the 1500 ms before the results do not.
    links.result_vars.stopTime();
    timerId = attempt.after(resultsDelay, [this] { showLevelResults(); });
}

void LevelController::showLevelResults() {
    links.background_fx.stopSunbeamsStrobo();
    const int level = links.result_vars.currentLevel;
    // The test level ends before anything is stored.
    if (level == testLevelID) {
        testLevelFinished.emit();
        return;
    }

    const Campaign campaign = database.campaign();
    // Only an open level becomes played; any other mode is kept.
    if (database.find(keys::levelMode(campaign, level)) == LevelMode::open)
        links.database_methods.changeLevelMode(level, LevelMode::played, campaign);
    // One pearl is added per try at most, as `startLevel` clears the flag. It is stored before the
    // results appear, so leaving them in any way keeps it.
    if (links.result_vars.pearls) database.add(keys::pearlLevel(campaign, level), 1);

    using Exits = ResultsScreen::Exits;
    const Exits exits = links.mini_game.activated() ? Exits::retryOnly : Exits::mapOrRetry;
    links.resultsScreen.showResultsScreen(exits);
    // A movie on the way needs the memory more.
    if (exits == Exits::mapOrRetry && !movieBeforeMap()) mapAhead.emit();
}

} // namespace inkaroo
