/*
 * Value types for points and upright rectangles, with conversions between vectors and angles in
 * degrees. As y grows downward, a growing angle turns clockwise on the screen. A rectangle is held
 * as its top left corner and its size, and the far edges and the centre are worked out from those
 * on each call.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace inkaroo {

// Degrees to radians. Angles are degrees everywhere: 0 points right, 90 down.
inline constexpr double PIrot = std::numbers::pi / 180;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 v, double divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// The vector's angle, from -180 to 180.
inline double getVectorRot(Vec2 v) {
    // The vector {0, 1} gives 90, and the zero vector gives 0.
    return std::atan2(v.y, v.x) / PIrot;
}

inline double getDist(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The vector of that length which points along the angle.
inline Vec2 polar(double degrees, double length = 1) {
    return {std::cos(degrees * PIrot) * length, std::sin(degrees * PIrot) * length};
}

// The same angle, from -180 to 180.
inline double wrapDegrees(double degrees) {
    // The nearest multiple of 360 is taken off, so 270 becomes -90.
    return std::remainder(degrees, 360.0);
}

// The same angle, from 0 up to 360.
inline double withinOneTurn(double degrees) {
    // Rounding down, not toward zero, is what lifts negative angles into range: -90 / 360 goes
    // down to -1, which gives 270.
    return degrees - 360 * std::floor(degrees / 360);
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    // Edges that only touch do not count here, unlike in contains: {0, 0, 10, 10} and {10, 0, 10,
    // 10} meet at x = 10 and do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace inkaroo
