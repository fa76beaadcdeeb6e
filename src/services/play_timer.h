#pragma once

#include "services/game_object.h"

namespace inkaroo {

// Counts the time spent in a save slot, and reports it.
class PlayTimer : public GameObject {
public:
    explicit PlayTimer(const Context& shared) : GameObject(shared) {}

    void start() { periodStart = engine.frame(); }
    // Adds the running period to the slot's total and begins the next.
    void saveAndReset();
    // Only the first call in a slot counts.
    void saveCompleteTime();
    // Sends the statistics of the slot in play, if there is one.
    void saveRemote();

private:
    double totalSeconds();

    FrameNumber periodStart = 0;
};

} // namespace inkaroo
