#pragma once

#include "engine/geometry.h"
#include "engine/random.h"

namespace inkaroo {

// A whole number of units, at least one, from the area's left and top edges.
inline Vec2 randomPoint(Random& random, const Rect& area) {
    return {area.x + random.integer(1, static_cast<int>(area.width)),
            area.y + random.integer(1, static_cast<int>(area.height))};
}

} // namespace inkaroo
