#pragma once

#include "solver/search.h"

namespace inkaroo::solver {

// Why a wall, key, cannon or jellyfish is in its level.
struct Role {
    std::string object;
    // Empty for a mere decoration.
    std::string reason;
};

// Takes each object out in turn and sees what becomes of the solution and of the shortest win.
std::vector<Role> findRoles(const LevelData& level, const Plan& solution, int shortest, const Effort& effort);

} // namespace inkaroo::solver
