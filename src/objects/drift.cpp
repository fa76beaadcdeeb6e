/*
 * Blends the old speed into one aimed at the target, then fixes the aim and keeps going straight.
 */
#include "objects/drift.h"

namespace inkaroo {
namespace {

// The share of a turn that one frame makes.
constexpr double turnRate = 0.03;
constexpr double arrivalDistance = 20;

} // namespace

void Drift::setTarget(Vec2 from, Vec2 to, bool atOnce) {
    // A turn cut short hands on its current blend, so the path has no jolt.
    if (perc < 1) speed = blendedSpeed();
    target = to;
    newSpeed = aim(from);
    perc = atOnce ? 1 : 0;
    turning = true;
}

void Drift::step(Node& image) {
    // An eased turn blends for 33 frames, up to a perc of 0.99, and the 34th fixes the aim.
    if (perc + turnRate < 1) {
        perc += turnRate;
        newSpeed = aim(image.position());
        image.moveBy(blendedSpeed());
        return;
    }
    if (turning) {
        turning = false;
        perc = 1;
        speed = aim(image.position());
    }
    image.moveBy(speed);
}

bool Drift::arrived(const Node& image) const {
    return getDist(target - image.position()) < arrivalDistance;
}

} // namespace inkaroo
