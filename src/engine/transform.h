#pragma once

#include "engine/geometry.h"

#include <array>
#include <optional>

namespace inkaroo {

// A rectangle's corners after a transform: top left, top right, bottom right, bottom left.
using Quad = std::array<Vec2, 4>;

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }
    constexpr Quad apply(const Rect& r) const {
        return {apply(Vec2{r.x, r.y}), apply(Vec2{r.right(), r.y}), apply(Vec2{r.right(), r.bottom()}),
                apply(Vec2{r.x, r.bottom()})};
    }

    // The point that `apply` takes to this one. There is none when a scale of 0 has flattened the map.
    constexpr std::optional<Vec2> undo(Vec2 point) const {
        const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return std::nullopt;
        const Vec2 d = point - origin;
        return Vec2{(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

Rect boundingBox(const Quad& quad);
// Whether the top edge runs along x and the right one along y, mirrored or not.
bool upright(const Quad& quad);
Rect boundingBox(const Rect& a, const Rect& b);

} // namespace inkaroo
