#pragma once

#include "solver/model.h"

#include <span>

namespace inkaroo::solver {

// How a finger misses one step of a plan: by a distance, and by some frames early or late.
struct Slip {
    Vec2 offset;
    int lag = 0;
};

// Plays until the plan or the level ends, or until a step does not suit what the hero is doing.
State replay(const Model& model, const Plan& plan, std::span<const Slip> slips = {},
             std::vector<Trail>* trails = nullptr);

inline bool wins(const Model& model, const Plan& plan, std::span<const Slip> slips = {}) {
    return replay(model, plan, slips).stage == Stage::won;
}

} // namespace inkaroo::solver
