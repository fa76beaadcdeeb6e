#pragma once

#include "engine/geometry.h"
#include "engine/signal.h"

namespace inkaroo {

// The cues that a fish, the boss or the chest gives to a pearl that circles it. The host gives them whether or not a
// pearl listens, so neither has to know that the other is still there.
struct PearlHost {
    Signal<Vec2> startCircling;
    Signal<> endCircling;
};

} // namespace inkaroo
