#pragma once

#include "bonus/bonus_round.h"
#include "bonus/feed_screen.h"
#include "bonus/rainbow.h"

namespace inkaroo {

// The bonus level: feed the creature ten pearls, then break shells and pop gifts against the clock.
class MiniGame : public GameObject {
public:
    MiniGame(const Context& context, const BonusLinks& neighbours) : GameObject(context), links(neighbours) {}

    // Shows the feed screen. `start` is called when the timed play begins, and `finish` when its time is up.
    void init(Callback start, Callback finish);
    // From `init` until `destroy`, through retries.
    bool activated() const { return static_cast<bool>(rainbow); }
    void outofMoves();
    // Clears the play for a retry.
    void reset();
    void destroy();

    // From the creature's burst until `reset`.
    Single<BonusRound> round{engine};

private:
    void releaseShells(Vec2 origin);
    void startBonusPlay();

    BonusLinks links;
    Callback onStart;
    Callback onFinish;
    bool playedBefore = false;
    Single<Rainbow> rainbow{engine};
    Single<FeedScreen> feedScreen{engine};
    Timer startTimer;
};

} // namespace inkaroo
