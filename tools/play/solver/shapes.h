/*
 * Fixes the measures for the collision tests: round things get a radius for isWithin, while
 * barriers, jellyfish and the chest get a box around or beside their position.
 */
#pragma once

#include "levels/entries.h"

// The sizes by which the hero meets things.
namespace inkaroo::solver {

inline constexpr double heroSpeed = 14;
inline constexpr double heroHalfW = 12;
inline constexpr double headDistance = 70;
inline constexpr double cannonRadius = 30;
inline constexpr double gunReach = 42;
inline constexpr double keyReach = 40;

constexpr double radiusOf(const FishEntry& fish) {
    return 30 * 1.07 * fish.scale;
}

// A wall reaches 650 to the left of its anchor: at x = 400 it runs from -250 to 400.
constexpr Rect boxOf(const WallEntry& wall) {
    return {wall.at.x - 650, wall.at.y - 15, 650, 30};
}

constexpr Rect boxOf(const DoorEntry& door) {
    return {door.at.x, door.at.y - 15, 134, 30};
}

constexpr Rect boxOf(const JellyfishEntry& jellyfish, double swing = 0) {
    return {jellyfish.at.x + swing + (jellyfish.flipH ? -60 : 30), jellyfish.at.y - 95, 30, 190};
}

constexpr Rect chestBox(Vec2 finish) {
    return {finish.x - 36, finish.y - 36, 72, 72};
}

// Comparing squares spares the root; the border itself counts as within.
constexpr bool isWithin(Vec2 offset, double distance) {
    return offset.x * offset.x + offset.y * offset.y <= distance * distance;
}

} // namespace inkaroo::solver
