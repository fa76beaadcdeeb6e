#pragma once

#include "engine/random.h"
#include "hud/flying_pearls.h"

namespace inkaroo {

// Where pearls enter and leave the pearl counter.
inline constexpr Vec2 counterPoint{600, 40};

// Bursts them out from about that point of the screen.
inline void scatterRewardPearls(FlyingPearls& showPearls, Random& random, Vec2 centre, int count) {
    constexpr double spread = 25;
    for (int pearl = 0; pearl < count; ++pearl) {
        const Vec2 offset{random.between(-spread, spread), random.between(-spread, spread)};
        showPearls.showExplosionPearl(centre + offset, counterPoint);
    }
}

} // namespace inkaroo
