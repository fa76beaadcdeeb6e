#pragma once

#include "actors/hero_gear.h"
#include "levels/entries.h"
#include "objects/cannon_eye.h"
#include "objects/level_item.h"

namespace inkaroo {

// Catches the hero and shoots it out along the barrel at the next tap, or at once if it is a blaster.
class CannonItem final : public LevelItem, public Attachment {
public:
    static constexpr double halfW = 30;

    CannonItem(LevelObjects& level, const CannonEntry& tableEntry);

    // Takes in the hero, which must be in the mode `inCannon` already.
    void addInko();
    // A cannon without shots drops out of the level and catches nobody.
    bool falling() const { return shots <= 0; }
    Vec2 levelPosition() const override { return entry.at; }
    void onDestroy();

    const CannonEntry entry;
    // A factor on how fast it patrols and turns.
    double multiplier;
    // It was destroyed with the hero inside.
    Signal<> destroyedHolding;

private:
    void startPatrol();
    void patrolStep();
    void fire();
    void recoil();

    int shots;
    Direction dir;
    double xSpeed = 0;
    bool holdingInko = false;
    Ref<Sprite> clip;
    CannonEye eye;
    Tween tween;
    Subscription touchScreen;
};

using Cannon = Kind<CannonItem>;

} // namespace inkaroo
