#pragma once

#include "engine/task.h"

#include <optional>
#include <vector>

namespace inkaroo {

class Database;

// The version that its keys show, if they show one: 1 while any key or item name of version 1 remains, else the
// current one where the level keys have campaigns or the items ids.
std::optional<int> layoutVersion(const Database& database);

// Each step reads and writes a handful of rows at most.

// Version 1 had one campaign, and items with names. Its scores and time records are dropped and its pearls doubled.
std::vector<Callback> stepsToVersionTwo(Database& database);
// Version 3 makes the total score the sum of the levels' best scores.
std::vector<Callback> stepsToVersionThree(Database& database);

} // namespace inkaroo
