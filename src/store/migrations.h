#pragma once

#include "engine/task.h"

#include <vector>

namespace inkaroo {

class Database;

// Whether its keys are those of version 2 or later: campaigns in the level keys, ids for the items.
bool inCurrentLayout(const Database& database);

// Each step reads and writes a handful of rows at most.

// Version 1 had one campaign, and items with names. Its scores and time records are dropped and its pearls doubled.
std::vector<Callback> stepsToVersionTwo(Database& database);
// Version 3 makes the total score the sum of the levels' best scores.
std::vector<Callback> stepsToVersionThree(Database& database);

} // namespace inkaroo
