/*
 * Measures transformed corners, for bounds and for telling whether a quad still lies along the
 * axes.
 */
#include "engine/transform.h"

#include <algorithm>

namespace inkaroo {

bool upright(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y && quad[3].x == quad[0].x;
}

Rect boundingBox(const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {left, top, right - left, bottom - top};
}

Rect boundingBox(const Rect& a, const Rect& b) {
    // The corners are in no quad order, which is fine because only the extremes count.
    return boundingBox({Vec2{a.x, a.y}, Vec2{a.right(), a.bottom()}, Vec2{b.x, b.y}, Vec2{b.right(), b.bottom()}});
}

} // namespace inkaroo
