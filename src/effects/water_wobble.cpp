/*
 * Moves an object's y along a sine wave around the value it had at the call, one step a frame.
 */
#include "effects/water_wobble.h"

namespace inkaroo {
namespace {

constexpr double amplitude = 4;
// A full swing takes 360 / 3 = 120 frames.
constexpr double degreesPerFrame = 3;

} // namespace

Subscription initWaterWobble(Scope& scope, const Ref<Node>& object) {
    return scope.eachFrame([object, startY = object->y, rot = 0.0]() mutable {
        rot = wrapDegrees(rot + degreesPerFrame);
        object->y = startY + amplitude * std::sin(rot * PIrot);
    });
}

} // namespace inkaroo
