#pragma once

#include "actors/pearl_host.h"
#include "effects/particle_methods.h"
#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/target.h"

namespace inkaroo {

// The ordinary target, which the hero knocks out by swimming into it. A shield costs one more move.
class FishItem : public Target {
public:
    FishItem(LevelObjects& level, const FishEntry& entry);

    // The reaction to each frame of contact with the hero.
    void knockOut();
    bool shielded() const { return static_cast<bool>(shield); }
    bool bobbing() const { return bob.has_value(); }

    const double scale;
    const double halfW;
    PearlHost pearlHost;

private:
    friend class Fish;

    void movingUpDown(double middle);
    void idle();
    void fidget();
    void tilt();
    void wearShield();
    void dropShield(Vec2 maxSpeed);
    void cryOut();
    void leavePlay(Vec2 knock);
    void strobo();

    Ref<Sprite> clip;
    Owned<Image> shield;
    ParticleList particleList;
    HitFlash knockFlash;
    std::optional<Bob> bob;
    bool knocked = false;
    // The move that took its shield cannot knock it out as well.
    bool checkInkoWaitMove = false;
    Timer animTimer;
    Subscription animEnd;
};

class Fish : public Kind<FishItem> {
public:
    using Kind::Kind;

    // A move has ended: the fish that lost their shields in it can be knocked out from now on.
    void checkShieldList();
    // The moves have run out: the fish that are left gloat.
    void stroboFish();

    // The level's last target was a fish, and it is on its way to the chest.
    Signal<> lastKnockedOut;
};

} // namespace inkaroo
