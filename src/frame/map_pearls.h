#pragma once

#include "engine/geometry.h"
#include "frame/map_type.h"

namespace inkaroo {

// Where the map pearl of that number roams, in the map's units. Numbers count from 1; every map pearl is "moving".
Rect mapPearlArea(int number, MapType map);

} // namespace inkaroo
