#pragma once

#include "levels/level_data.h"
#include "solver/plan.h"

namespace inkaroo::solver {

// How well a plan stands up to a real finger.
struct Fairness {
    static constexpr double tapError = 8;
    static constexpr int leastWindow = 5;

    // The share of plays won with every tap `tapError` off, every timed touch anywhere in the least window, every
    // other touch at any time, and any angles that the cannons may draw.
    double share = 0;
    // The fewest frames in a row in which one of its timed touches wins.
    std::optional<int> window;

    bool isFair() const { return share == 1 && window.value_or(leastWindow) >= leastWindow; }
};

Fairness judge(const LevelData& level, const Plan& plan, int plays = 2000);

// Nudges the plan's taps and shots to where they leave the most room for error. It need not win yet.
// A first tap at `opening` stays there.
Plan polish(const LevelData& level, Plan plan, std::optional<Vec2> opening = {});

} // namespace inkaroo::solver
