#pragma once

#include "levels/entries.h"

#include <initializer_list>
#include <vector>

// The shorthand in which the level tables are written.
namespace inkaroo::pieces {

inline constexpr double screenW = 640;
inline constexpr double screenH = 960;
inline constexpr double screenHalfW = screenW / 2;
inline constexpr double screenHalfH = screenH / 2;

using School = std::vector<FishEntry>;

School school(std::initializer_list<Vec2> places, double scale = 1);
// Evenly spaced, with a fish on both ends.
School row(Vec2 first, Vec2 last, int count, double scale = 1);
// Eight bobbing fish of mixed sizes, clockwise from the right.
School ring(double radius);
// The fish and, for each that is off the screen's middle line, its mirror image.
School mirrored(School fish);
School shielded(School fish);
// Each fish starts `lag` degrees further on than the one before it, which sends a wave through the school.
School bobbing(School fish, Bob bob, double lag = 0);
School join(std::initializer_list<School> schools);

CannonEntry blaster(Vec2 at, double realrot, int shots = 1);
CannonEntry rotating(Vec2 at, std::optional<double> realrot, double rotspeed, int shots = 1);
CannonEntry patrolling(Vec2 at, double realrot, Patrol patrol);

// A wall is longer than the screen is wide, so it always reaches in from one side.
WallEntry wallFromLeft(double endX, double y);
WallEntry wallFromRight(double endX, double y);
// The wall that closes the row to the right of a door.
WallEntry wallAfterDoor(double doorX, double y);

JellyfishEntry facingRight(Vec2 at);
JellyfishEntry facingLeft(Vec2 at);

// Where a robot fish waits off the screen. Its height is drawn when the level is asked for.
inline constexpr Vec2 offLeft{-53.2, 0};
inline constexpr Vec2 offRight{screenW + 200, 0};

// Gives a boss the path size and the start that all bosses share.
BossEntry onUsualPath(BossEntry boss);
inline constexpr Vec2 arenaCentre{319.2, 425.6};

inline double cosine(double degrees) {
    return std::cos(degrees * PIrot);
}

inline double sine(double degrees) {
    return std::sin(degrees * PIrot);
}

} // namespace inkaroo::pieces
