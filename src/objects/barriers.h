#pragma once

#include "effects/particle_methods.h"
#include "levels/entries.h"
#include "objects/level_item.h"

namespace inkaroo {

// A bar that stops the hero. Its position is its right end.
class WallItem : public LevelItem {
public:
    WallItem(LevelObjects& level, const WallEntry& entry, bool hot);

    Rect box() const;
};

// A locked piece of a barrier, which a key breaks open. Its position is its left end.
class DoorItem : public LevelItem {
public:
    DoorItem(LevelObjects& level, const DoorEntry& entry);

    Rect box() const;
    // The lock and chains fly on with the hero's speed.
    void breakDoor();

private:
    ParticleList particleList;
};

using Wall = Kind<WallItem>;
using Door = Kind<DoorItem>;

} // namespace inkaroo
