/*
 * Makes a finger that starts unseen at its low point and bobs between there and highY.
 */
#include "hud/pointing_finger.h"

#include "effects/endless_motion.h"
#include "frame/holders.h"

namespace inkaroo {

PointingFinger addPointingFinger(Scope& scope, const Holders& holders, Vec2 lowPoint, double highY) {
    PointingFinger finger{.image = holders.uiHolder->make<Image>("point_finger.png", lowPoint)};
    finger.image->ratioScale(0.8, 0.8);
    finger.image->alpha = 0;
    // Even legs go up and odd legs go down, so a whole bob takes 2000 ms.
    finger.bob = repeatLegs(scope, finger.image, [lowY = lowPoint.y, highY](int leg) {
        return Leg{leg % 2 == 0 ? Pose{.y = highY, .alpha = 0} : Pose{.y = lowY, .alpha = 1},
                   {1000ms, Ease::easeInOut}};
    });
    return finger;
}

} // namespace inkaroo
