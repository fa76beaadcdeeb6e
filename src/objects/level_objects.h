#pragma once

#include "objects/barriers.h"
#include "objects/boss.h"
#include "objects/bullet.h"
#include "objects/bullet_count.h"
#include "objects/cannon.h"
#include "objects/fish.h"
#include "objects/fish_robot.h"
#include "objects/gun.h"
#include "objects/jellyfish.h"
#include "objects/key.h"
#include "objects/pearl.h"
#include "objects/worm.h"

namespace inkaroo {

// Every kind of level object, under one roof.
class LevelObjects : public GameObject {
public:
    LevelObjects(const Context& context, const ObjectLinks& objectLinks);

    // Makes the table's objects and counts its targets on the chest. The pearl is offered apart.
    void addItems(const LevelData& level);
    // Stacks the items in play, and the hero among them, in their layers.
    void resetDepths();
    // Removes all of them, spent or not, with the bullets, the hit flashes and the pearl.
    void destroy();

    using GameObject::context;
    const ObjectLinks links;

    Fish fish{engine, *this};
    FishRobot fish_robot{engine, *this};
    Boss boss{engine, *this};
    Cannon cannon{engine, *this};
    Gun gun{engine, *this};
    Bullet bullet{engine, *this};
    Jellyfish jellyfish{engine, *this};
    KeyKind key{engine, *this};
    Door door{engine, *this};
    Wall wall{engine, *this};
    Worm worm{engine, *this};
    Pearl pearl{context(), *this};
    BulletCount bulletCount{context()};
};

} // namespace inkaroo
