#pragma once

#include "levels/level_data.h"
#include "solver/plan.h"

namespace inkaroo::solver {

struct Panel {
    std::string title;
    LevelData level;
    Plan plan;
};

// An SVG sheet of layouts at their true sizes, each with its plan drawn in: moves in white, shots in yellow.
std::string drawSheet(const std::vector<Panel>& panels, int columns);

} // namespace inkaroo::solver
