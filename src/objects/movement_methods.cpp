/*
 * Moves an image along one of two flights, one step per frame, until step answers true and the
 * caller ends it. The arc is fixed when it is made, while the homing flight aims afresh at each
 * step.
 */
#include "objects/movement_methods.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double arcSpeed = 15;
constexpr double arcHeight = 350;
// A shorter flight rises less.
constexpr double fullArcDistance = 500;
constexpr double arcSwell = 1.7;

constexpr double turningSpeed = 20;
constexpr double homingSpeed = 23;

} // namespace

ArcFlight::ArcFlight(const Node& image, Vec2 target, double spin)
    : start(image.position()), end(target), baseScale{image.xScale, image.yScale}, rotSpeed(spin),
      maxHeight(arcHeight * std::min(getDist(end - start) / fullArcDistance, 1.0)),
      totalSteps(static_cast<int>(std::ceil(getDist(end - start) / arcSpeed))) {}

bool ArcFlight::step(Node& image) {
    // With start and end at the same point totalSteps is 0, so the first step lands here and the
    // division below is not reached.
    if (++stepsDone >= totalSteps) {
        image.setScale(baseScale.x, baseScale.y);
        image.setPosition(end);
        return true;
    }
    const double progress = static_cast<double>(stepsDone) / totalSteps;
    const double lift = std::sin(std::numbers::pi * progress);
    image.setPosition(start + (end - start) * progress - Vec2{0, maxHeight * lift});
    image.rotation += rotSpeed;
    // The swelling goes away from zero, so a mirrored image stays mirrored: an xScale of -1
    // reaches -2.7 at the top.
    image.setScale(baseScale.x + std::copysign(arcSwell * lift, baseScale.x), baseScale.y + arcSwell * lift);
    return false;
}

Vec2 ArcFlight::speed() const {
    // The speed along the straight line; the rise and fall of the arc are left out.
    return polar(getVectorRot(end - start), arcSpeed);
}

bool HomingFlight::step(Node& image, Vec2 target) {
    const auto topSpeed = [this] { return speedPerc < 1 ? turningSpeed : homingSpeed; };
    const Vec2 newSpeed = polar(getVectorRot(target - image.position()), topSpeed());
    speedPerc = std::min(speedPerc + accel, 1.0);
    // With a blend rate of 0.1 the first step keeps 90% of the old speed, and the tenth or so
    // follows the target alone.
    lastStep = ownSpeed * (1 - speedPerc) + newSpeed * speedPerc;
    image.moveBy(lastStep);
    // A target within one full step counts as reached, so the image cannot keep overshooting it.
    // It is not snapped onto the target.
    return getDist(target - image.position()) <= topSpeed();
}

} // namespace inkaroo
