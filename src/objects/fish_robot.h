#pragma once

#include "effects/particle_methods.h"
#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/drift.h"
#include "objects/target.h"

namespace inkaroo {

// An armoured fish that roams the level and rams the hero. Only a bullet bursts its shell.
class RobotFishItem : public Target {
public:
    static constexpr double halfW = 35;

    RobotFishItem(LevelObjects& level, const RobotFishEntry& entry);

    void bulletHit(Vec2 bulletSpeed);

private:
    void getNewDir(bool atOnce);
    void move();
    void freeFish();
    void fishMove();
    void leaveScreen();

    const Rect range;
    Drift drift;
    Ref<Sprite> clip;
    Ref<Image> fish;
    ParticleList particleList;
    double fishSpeed = 0;
};

class FishRobot : public Kind<RobotFishItem> {
public:
    using Kind::Kind;

    RobotFishItem& onAdd(const RobotFishEntry& entry);
    // Each burst of a level throws twice the sparks of the one before.
    int nextSparkCount();

private:
    int sparkCount = 1;
};

} // namespace inkaroo
