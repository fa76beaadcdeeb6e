#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace inkaroo::solver {

// Where a cannon stands and where it points.
struct Aim {
    double x = 0;
    double angle = 0;
};

// One touch: a move to `tap` or, without it, a shot once the cannon has that angle and place.
struct Step {
    std::optional<Vec2> tap;
    std::optional<double> angle;
    std::optional<double> x;
    // Not before this frame of play.
    std::optional<int> frame;

    // A finger needs a moment to catch the swing of a cannon that it has just landed in. Sooner than this, a shot
    // waits for the cannon to come round again, so that the whole of its window lies ahead.
    static constexpr int framesToCatchTheSwing = 10;

    // Whether a cannon that got from one aim to the other in the last frame is as near the wanted one as it will get.
    bool isLinedUp(Aim before, Aim now) const;
    // Whether to fire now, `framesHeld` frames after the hero landed in the cannon.
    bool isDue(int framesHeld, Aim before, Aim now) const {
        return framesHeld >= framesToCatchTheSwing && isLinedUp(before, now);
    }
};

using Plan = std::vector<Step>;

inline Step tap(double x, double y) {
    return {.tap = Vec2{x, y}};
}

inline Step fireAtAngle(double angle) {
    return {.angle = angle};
}

inline Step fireAtX(double x) {
    return {.x = x};
}

inline Step after(int frame, Step step) {
    step.frame = frame;
    return step;
}

int countMoves(const Plan& plan);
Plan untimed(Plan plan);
// As it would be written in the table of solutions.
std::string toText(const Plan& plan);

} // namespace inkaroo::solver
