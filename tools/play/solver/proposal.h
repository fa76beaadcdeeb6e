#pragma once

#include "solver/search.h"

namespace inkaroo::solver {

// The fairest solution that so many searches lead to; empty if none of them wins.
Plan propose(const LevelData& level, Effort effort, int searches);

} // namespace inkaroo::solver
