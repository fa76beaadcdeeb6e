#pragma once

#include "services/game_object.h"

#include <deque>

namespace inkaroo {

class Hero;
class TapBubbles;
struct PlayState;
struct TapBubble;

// The taps that the hero has yet to swim to, in a level or on a map. Points are in the world's coordinates.
class MoveQueue : public GameObject {
public:
    MoveQueue(const Context& context, PlayState& playState, Hero& hero, TapBubbles& bubbles);

    // Starts the move at once if the hero is waiting for one.
    void queueMove(Vec2 point);
    // Answers whether it started one. A held hero starts none, and the move waits.
    bool takeNextMove();
    void popCurrentBubble();
    void clearBubbleList();
    bool empty() const { return pending.empty(); }

    // Both carry the move's target, in whole units.
    Signal<Vec2> moveQueued;
    Signal<Vec2> moveStarted;

private:
    struct PendingMove {
        Vec2 target;
        TapBubble* bubbleObj = nullptr;
    };

    PlayState& state;
    Hero& inko;
    TapBubbles& moveBubbles;
    std::deque<PendingMove> pending;
    TapBubble* currentBubble = nullptr;
};

} // namespace inkaroo
