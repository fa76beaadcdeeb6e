/*
 * Keeps the taps in order and hands them to the hero one by one. queueMove marks the spot,
 * announces it and starts it if the hero is waiting; later taps stay until takeNextMove is called
 * again.
 */
#include "play/move_queue.h"

#include "actors/hero.h"
#include "play/play_state.h"
#include "play/tap_bubbles.h"

namespace inkaroo {

MoveQueue::MoveQueue(const Context& context, PlayState& playState, Hero& hero, TapBubbles& bubbles)
    : GameObject(context), state(playState), inko(hero), moveBubbles(bubbles) {}

void MoveQueue::queueMove(Vec2 point) {
    // Halves round upwards on both sides of zero: 10.5 gives 11 and -10.5 gives -10.
    const Vec2 target{std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
    // bubbleObj is null when no bubble was free, which popCurrentBubble lets pass.
    pending.push_back({.target = target, .bubbleObj = moveBubbles.addBubble(target, inko.image->xScale)});
    moveQueued.emit(target);
    if (state.mode == PlayMode::waitMove) takeNextMove();
}

bool MoveQueue::takeNextMove() {
    if (pending.empty() || inko.held()) return false;
    const PendingMove next = pending.front();
    pending.pop_front();
    currentBubble = next.bubbleObj;
    state.mode = PlayMode::doMove;
    inko.setMoveTween(next.target);
    moveStarted.emit(next.target);
    return true;
}

void MoveQueue::popCurrentBubble() {
    if (TapBubble* bubble = std::exchange(currentBubble, nullptr)) moveBubbles.popBubble(*bubble);
}

void MoveQueue::clearBubbleList() {
    moveBubbles.reset();
    currentBubble = nullptr;
    pending.clear();
}

} // namespace inkaroo
