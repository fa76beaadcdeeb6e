#pragma once

#include "engine/geometry.h"
#include "levels/campaign.h"

namespace inkaroo {

// A level's place on its campaign's map.
struct MapLevel {
    Campaign campaign = Campaign::normal;
    int number = 1;
    Vec2 at;
};

} // namespace inkaroo
