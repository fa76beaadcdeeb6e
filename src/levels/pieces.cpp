/*
 * Builds the fish schools and the single cannon, wall, jellyfish and boss entries that levels are
 * put together from. The functions that change a school take it by value and return it, so calls
 * can be nested, as in mirrored(row(...)). The order of nesting matters: mirrored copies what the
 * fish carry by then, and bobbing counts its lag along the list as it stands.
 */
#include "levels/pieces.h"

#include <array>

namespace inkaroo::pieces {
namespace {

constexpr double wallLength = 650;
// A little less than a door is wide, so that no seam shows.
constexpr double doorOpening = 124;

constexpr Vec2 ringCentre{342, 514};
constexpr std::array ringScales{1.1, 1.0, 1.0, 1.3, 1.2, 1.1, 1.0, 1.0};
constexpr std::array ringPhases{0.0, 30.0, 30.0, 60.0, 150.0, 150.0, 150.0, 150.0};

} // namespace

School school(std::initializer_list<Vec2> places, double scale) {
    School fish;
    for (const Vec2 at : places) fish.push_back({.at = at, .scale = scale});
    return fish;
}

School row(Vec2 first, Vec2 last, int count, double scale) {
    School fish;
    // Needs a count of at least 2, as it divides by count - 1. From x 100 to 400 with a count of
    // 4, the fish stand at 100, 200, 300 and 400.
    for (int i = 0; i < count; ++i) fish.push_back({.at = first + (last - first) * i / (count - 1), .scale = scale});
    return fish;
}

School ring(double radius) {
    School fish;
    // Fish k takes entry k of both arrays, so the two must stay equally long.
    for (int k = 0; k < std::ssize(ringScales); ++k)
        fish.push_back({.at = ringCentre + polar(45 * k, radius),
                        .scale = ringScales[k],
                        .bob = Bob{.radius = 10, .rot = ringPhases[k], .rotspeed = 2}});
    return fish;
}

School mirrored(School fish) {
    // Walks a copy, because push_back can invalidate the iterators of the vector it grows.
    for (FishEntry twin : School(fish)) {
        // A fish at x 320 would get a twin on top of itself. One at 100 gets its twin at 540, with
        // scale, shield and bob unchanged.
        if (twin.at.x == screenHalfW) continue;
        twin.at.x = screenW - twin.at.x;
        fish.push_back(twin);
    }
    return fish;
}

School shielded(School fish) {
    for (FishEntry& one : fish) one.shield = true;
    return fish;
}

School bobbing(School fish, Bob bob, double lag) {
    for (FishEntry& one : fish) {
        // Stored before the lag is added, so a rot of 0 with a lag of 30 gives 0, 30, 60.
        one.bob = bob;
        bob.rot += lag;
    }
    return fish;
}

School join(std::initializer_list<School> schools) {
    School fish;
    for (const School& part : schools) fish.insert(fish.end(), part.begin(), part.end());
    return fish;
}

CannonEntry blaster(Vec2 at, double realrot, int shots) {
    return {.at = at, .shots = shots, .realrot = realrot, .type = CannonType::blaster};
}

CannonEntry rotating(Vec2 at, std::optional<double> realrot, double rotspeed, int shots) {
    return {.at = at, .shots = shots, .realrot = realrot, .rotspeed = rotspeed};
}

CannonEntry patrolling(Vec2 at, double realrot, Patrol patrol) {
    return {.at = at, .realrot = realrot, .patrol = patrol};
}

WallEntry wallFromLeft(double endX, double y) {
    return {.at = {endX, y}};
}

// A wall is placed by its right end: to reach in from the right as far as x 400, it is put at
// 1050.
WallEntry wallFromRight(double endX, double y) {
    return {.at = {endX + wallLength, y}};
}

WallEntry wallAfterDoor(double doorX, double y) {
    return wallFromRight(doorX + doorOpening, y);
}

JellyfishEntry facingRight(Vec2 at) {
    return {.at = at};
}

JellyfishEntry facingLeft(Vec2 at) {
    return {.at = at, .flipH = true};
}

BossEntry onUsualPath(BossEntry boss) {
    boss.radius = 266;
    boss.radiusY = 370;
    boss.degrees = 120;
    boss.rot = 270;
    return boss;
}

} // namespace inkaroo::pieces
