#pragma once

#include "engine/geometry.h"

#include <optional>

// What a level table says about each kind of object. Speeds are per frame, and `at` is a centre unless noted.
namespace inkaroo {

enum class Direction { left, right };

// A fish's height swings by radius * sin(phase); the phase starts at rot and grows by rotspeed.
struct Bob {
    double radius = 0;
    double rot = 0;
    double rotspeed = 0;
};

struct FishEntry {
    Vec2 at;
    double scale = 1;
    std::optional<Bob> bob;
    bool shield = false;
};

// At most one of maxY and minY narrows the heights that it roams.
struct RobotFishEntry {
    Vec2 at;
    double maxSpeed = 0;
    std::optional<double> maxY;
    std::optional<double> minY;
};

struct BossEntry {
    Vec2 at; // The centre of the path.
    double radius = 0;
    double radiusY = 0;
    Vec2 (*getXYFactor)(double degrees) = nullptr;
    double degrees = 0;
    double rotationspeed = 0; // Along the path.
    double rot = 0;
    double rotspeed = 0;
    double rotaccel = 0;
    double maxrot = 0;
    int bossLevel = 1;
    int plaster = 0;

    Vec2 pathPoint(double pathDegrees) const {
        const Vec2 factor = getXYFactor(pathDegrees);
        return at + Vec2{radius * factor.x, radiusY * factor.y};
    }
};

// A run to and fro along x. The cannon starts to brake at xMin and xMax, so it overshoots them.
struct Patrol {
    Direction dir = Direction::left;
    double accel = 0;
    double maxXspeed = 0;
    double xMin = 0;
    double xMax = 0;
    std::optional<double> inCannonSpeed;
};

// A blaster fires the moment it catches the hero; an autoMove cannon patrols while it is empty too.
enum class CannonType { normal, blaster, autoMove };

// With a patrol it is a patrolling cannon, else with a rotspeed a rotating one, else a blaster.
struct CannonEntry {
    Vec2 at;
    int shots = 1;
    std::optional<double> realrot; // Drawn at random when the cannon is built, if absent.
    std::optional<double> rotspeed;
    std::optional<Patrol> patrol;
    CannonType type = CannonType::normal;
    std::optional<double> speedMultiplier; // 1 if absent.
    double speedMultiplierSpeed = 0;
    std::optional<double> scale; // Of the barrel's picture only.
};

struct GunEntry {
    Vec2 at;
    int shots = 1;
};

struct JellyfishEntry {
    Vec2 at;
    bool flipH = false; // Faces left.
};

struct KeyEntry {
    Vec2 at;
};

struct DoorEntry {
    Vec2 at; // The left end.
};

struct WallEntry {
    Vec2 at; // The right end.
};

struct WormEntry {
    double startX = 0;
    double y = 0;
    Direction dir = Direction::right;
    double minX = 0;
    double maxX = 0;
    bool flipV = false; // Hangs upside down.
};

} // namespace inkaroo
