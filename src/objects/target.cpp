/*
 * Brings a beaten item's picture to the chest, along an arc or a homing path, or lets it simply
 * fall. Either flight is a callback run each frame and kept in `motion`. On arrival both go
 * through landInChest, which flashes, passes the impact to the chest and ends in a fall.
 */
#include "objects/target.h"

#include "actors/chest.h"
#include "effects/fall.h"
#include "objects/movement_methods.h"

namespace inkaroo {
namespace {

constexpr double maxArcSpin = 20;
constexpr double bounceSpeed = 16;
constexpr double maxBounceAngle = 50;
constexpr Vec2 fallMargin{300, 300};

} // namespace

Target::Target(LevelObjects& level, Vec2 at, double kick)
    : LevelItem(level, at), yExtraSpeed(kick), hit2(hit.onAdd(decoration.between(1, 2))) {
    finish.addHitItem();
}

void Target::toChestAtOnce() {
    ArcFlight flight{*image, finish.image->position(), decoration.between(-maxArcSpin, maxArcSpin)};
    motion = scope.eachFrame([this, flight]() mutable {
        if (flight.step(*image)) landInChest(flight.speed(), flight.speed().x);
    });
}

void Target::toChest(Vec2 speed, double accel, Callback landed) {
    motion = scope.eachFrame([this, speed, landed = std::move(landed), flight = HomingFlight{speed, accel}]() mutable {
        // The chest's position is read afresh each frame, so the flight follows a chest that
        // moves.
        if (!flight.step(*image, finish.image->position())) return;
        landInChest({flight.speed().x, speed.y}, speed.x);
        if (landed) landed();
    });
}

// It bounces back against `xSpeed`, level or upward.
void Target::landInChest(Vec2 impact, double xSpeed) {
    hit.initHit(hit2, finish.image->position());
    finish.checkFishHit(impact);
    const double rise = decoration.between(0, maxBounceAngle);
    // With a rise of 30 it leaves at 210 degrees after coming in rightward, and at 330 otherwise.
    fall(polar(xSpeed > 0 ? 180 + rise : 360 - rise, bounceSpeed));
    if (decoration.oneIn(3)) swell();
}

void Target::fall(Vec2 speed) {
    fallAway({speed, yExtraSpeed, fallMargin});
}

void Target::swell() {
    const double size = decoration.integer(2, 4);
    // The sign is kept so that a mirrored picture stays mirrored: from -1 it grows to -3, not to
    // 3.
    tween = scope.tween(image, {.xScale = std::copysign(size, image->xScale), .yScale = size}, {2500ms, Ease::easeOut});
}

} // namespace inkaroo
