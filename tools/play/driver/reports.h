#pragma once

#include "levels/campaign.h"

#include <nlohmann/json.hpp>

namespace inkaroo {

class Driver;

using Json = nlohmann::ordered_json;

Json stateReport(Driver& driver);
Json sceneReport(const Driver& driver);
// Throws for a level that the campaign lacks.
Json tableReport(Campaign campaign, int level);

} // namespace inkaroo
