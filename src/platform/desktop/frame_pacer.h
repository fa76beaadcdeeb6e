#pragma once

#include "engine/time.h"

#include <algorithm>

namespace inkaroo {

// Turns real time into steps: 60 a second, whatever the display's rate.
class FramePacer {
public:
    // After a longer stall the game slows down rather than leaps.
    static constexpr int mostCatchUp = 5;

    int stepsDue(Ms now) {
        nextStep = std::max(nextStep, now - toMs(mostCatchUp - 1));
        int steps = 0;
        for (; nextStep <= now + leeway; ++steps) nextStep += toMs(1);
        return steps;
    }

    Ms timeToNextStep(Ms now) const { return std::max(nextStep - now, Ms{}); }

private:
    // A display of nearly 60 Hz would otherwise get no step in one frame and two in the next.
    static constexpr Ms leeway = 3ms;

    Ms nextStep{};
};

} // namespace inkaroo
