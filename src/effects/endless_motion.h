#pragma once

#include "engine/scope.h"

namespace inkaroo {

class Random;

struct Leg {
    Pose to;
    Timing timing;
};

// Tweens the object through one leg after another until the handle goes. Legs are numbered from 0.
Subscription repeatLegs(Scope& scope, const Ref<Node>& object, std::function<Leg(int)> leg);

// To `first`, to `second`, to `first` and so on, easing in and out of each.
Subscription swingBetween(Scope& scope, const Ref<Node>& object, const Pose& first, const Pose& second, Ms legTime);

// A soap bubble's breathing about its present size: width and height swell out of step.
struct Breathing {
    Subscription width;
    Subscription height;
};
Breathing breathe(Scope& scope, const Ref<Node>& object);

// One leg of a badge's pulse: up to 200 ms longer than `time`, and ending at a slight random tilt.
Leg badgeLeg(Random& random, Pose to, Ms time);

} // namespace inkaroo
