#pragma once

#include "levels/level_data.h"
#include "solver/plan.h"

namespace inkaroo::solver {

// The way a level is meant to be won. Empty for the bosses and the bonus game; with guns, only the way to swim.
Plan solutionOf(Campaign campaign, int level);

} // namespace inkaroo::solver
