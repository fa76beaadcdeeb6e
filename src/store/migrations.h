#pragma once

#include "engine/task.h"

#include <vector>

namespace inkaroo {

class Database;

// Each step reads and writes a handful of rows at most.

// Version 1 had one campaign, and items with names. Its scores and time records are dropped and its pearls doubled.
std::vector<Callback> stepsToVersionTwo(Database& database);
// Version 3 makes the total score the sum of the levels' best scores.
std::vector<Callback> stepsToVersionThree(Database& database);
// At the end of the last migration: the keys of the older layout that no step took over, which the current layout
// would refuse. The copy taken before the migration holds them.
void forgetUnknownKeys(Database& database);
// Then the worn items that the device does not own, which the current layout would refuse as well.
void takeOffUnowned(Database& database);

} // namespace inkaroo
