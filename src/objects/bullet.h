#pragma once

#include "objects/level_item.h"

namespace inkaroo {

// Flies straight through everything but robot fish, and bursts the first of those that it reaches.
class BulletItem : public LevelItem {
public:
    BulletItem(LevelObjects& level, Vec2 shooter, double direction);

private:
    void move();

    const Vec2 speed;
};

using Bullet = Kind<BulletItem>;

} // namespace inkaroo
