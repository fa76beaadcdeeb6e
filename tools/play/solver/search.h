#pragma once

#include "solver/model.h"

namespace inkaroo::solver {

struct Effort {
    // The states kept after each move, and the taps tried from each of them.
    int beam = 200;
    int taps = 3000;
    // Shots that must be timed more closely than this are not tried.
    int leastWindow = 1;
    int threads = 1;
    std::uint64_t seed = 1;
    // The first tap, where that is settled.
    std::optional<Vec2> opening;
};

// The shortest win within the level's budget that a beam search finds. Its steps are timed to the frame.
std::optional<Plan> findShortestWin(const Model& model, const Effort& effort);

} // namespace inkaroo::solver
