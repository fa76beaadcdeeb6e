#pragma once

#include "engine/roster.h"
#include "services/game_object.h"

namespace inkaroo {

// The bonus level: feed the creature ten pearls, then break shells and pop gifts against the clock.
class MiniGame : public GameObject {
public:
    // `start` is called when the timed play begins, `finish` when its time is up.
    void init(Callback start, Callback finish);
    // From `init` until `destroy`, through retries.
    bool activated() const;
    // A pearl that was sent to the creature has arrived.
    void feedVodada();
    void outofMoves();
    // Clears the play for a retry.
    void reset();
    void destroy();
};

} // namespace inkaroo
