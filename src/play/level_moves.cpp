/*
 * Carries a level or the map from one move to the next. When a swim ends, nextMove pops the
 * finished tap's bubble, lets the queue start another tap if one waits, and otherwise opens the
 * input or reports that the moves have run out. The queue's signals come back here when a move is
 * queued or started, and go on to the map only in its own mode. Setting PlayState's mode to
 * waitMove is what lets the next tap start at once.
 */
#include "play/level_controller.h"

#include "frame/settings.h"
#include "hud/game_hud.h"
#include "hud/hint.h"
#include "objects/level_objects.h"
#include "widgets/help_star.h"

// What the level controller does when a move starts and ends.
namespace inkaroo {
namespace {

// The "normal" level that teaches the player to mind the moves.
constexpr int countingLesson = 2;

} // namespace

void LevelController::connectMoves() {
    scope.listen(settings.clearBubbleList, [this] { clearBubbleList(); }).detach();
    scope.listen(links.inko.settledInLevel, [this] { pass.checkCollisions(); }).detach();
    scope.listen(links.inko.rammed, [this] { nextMoveRoboCollision(); }).detach();
    scope.listen(input.mapTouchBegan, [this] { mapTouchBegan.emit(); }).detach();
    scope.listen(moveQueue.moveQueued, [this](Vec2 target) { onMoveQueued(target); }).detach();
    scope.listen(moveQueue.moveStarted, [this](Vec2 target) { onMoveStarted(target); }).detach();
}

void LevelController::onMoveQueued(Vec2 target) {
    if (settings.mode == ScreenMode::showSelectScreen) mapTapQueued.emit(target);
}

void LevelController::onMoveStarted(Vec2 target) {
    // A hint is for the first move only.
    links.hint.destroy();
    links.gameHud.hideHintButton();
    if (settings.mode == ScreenMode::showSelectScreen) mapMoveStarted.emit(target);
}

bool LevelController::nextMove(HeroType type) {
    return type == HeroType::gameplay ? nextMoveGameplay() : nextMoveLevelSelect();
}

// Answers false when a queued move has begun, in which case takeNextMove has already set the mode
// to doMove.
bool LevelController::nextMoveGameplay() {
    moveQueue.popCurrentBubble();
    if (state.moves <= 1 && isLevel(Campaign::normal, countingLesson))
        links.help_star.init(state.moves == 1 ? "1 move left!" : "no moves left!", {.scale = 0.86});
    links.objects.fish.checkShieldList();

    // Must come before canMove. Moves are paid for at the tap, so after two quick taps with 2
    // moves left the count is 0 while the second tap still waits.
    if (moveQueue.takeNextMove()) return false;
    if (state.canMove())
        waitForTap();
    else
        onOutOfMoves();
    return true;
}

void LevelController::nextMoveRoboCollision() {
    // waitForTap would overwrite tryAgain and open a lost level to taps again.
    if (state.mode == PlayMode::tryAgain) return;
    if (state.moves > 0)
        waitForTap();
    else
        onOutOfMoves();
}

void LevelController::waitForTap() {
    state.mode = PlayMode::waitMove;
    input.listenInLevel();
}

bool LevelController::nextMoveLevelSelect() {
    // Leaves before a bubble is popped or a move is taken, so the queue keeps its state.
    if (settings.levelSelectDisabled) return false;
    moveQueue.popCurrentBubble();
    if (moveQueue.takeNextMove()) return false;
    state.mode = PlayMode::waitMove;
    input.listenOnMap();
    mapHeroSettled.emit(links.inko.image->position());
    return true;
}

} // namespace inkaroo
