#pragma once

#include "engine/sprite.h"
#include "levels/level_data.h"
#include "objects/level_item.h"
#include "objects/pearl_motions.h"

namespace inkaroo {

// A pearl that can be caught. It then flies to the top of the screen and bursts into reward pearls.
class PearlItem : public GameObject, protected ObjectLinks {
public:
    static constexpr double halfW = 25;

    virtual ~PearlItem() = default;

    // Answers false, and does nothing, for a pearl that is hidden, leaving or caught already.
    bool catchPearl();
    virtual void onDestroy() {}

    Owned<Sprite> image;

protected:
    // The higher the counter, the quicker the pearl.
    PearlItem(LevelObjects& level, int counter);

    // How far beyond an edge of the screen a swimming pearl starts.
    static constexpr double offScreen = 100;

    double baseSpeed() const { return 2 + pearlLevel; }
    Ms drawStartDelay() { return Ms{rules.between(1000, 4000)}; }
    void destroy();

    LevelObjects& objects;
    const int pearlLevel;
    Single<PearlMotion> motion{engine};
    Timer timer;
    // The reward pearls that it was caught for and has yet to burst into.
    int unpaid = 0;

private:
    void burst();

    bool caught = false;
};

// A level's pearl, which takes one of the level's modes after a while.
class LevelPearl : public PearlItem {
public:
    LevelPearl(LevelObjects& level, int counter, PearlMode mode);

private:
    void takeMode(PearlMode mode);
    void swim();
    void circleFish();
    void circleBoss();
    void circle(PearlHost& host, CirclingPearl::Orbit orbit);
};

} // namespace inkaroo
