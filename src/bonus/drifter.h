#pragma once

#include "bonus/bonus_links.h"
#include "objects/drift.h"
#include "services/game_object.h"

namespace inkaroo {

// A shell or a gift: it spins and wanders over the screen and a margin around it, until the hero hits it.
class Drifter : public GameObject, protected BonusLinks {
public:
    Owned<Group> group;

protected:
    struct Build {
        Vec2 at;
        double radius = 0;
        double maxSpeed = 0;
        double rotSpeed = 0;
    };

    Drifter(const Context& context, const BonusLinks& links, const Build& build);
    ~Drifter() = default;

    Vec2 drawWanderPoint();
    void setDriftTarget(Vec2 target, bool atOnce = false);
    // One frame of wandering. Answers whether the hero hit it.
    bool driftStep();

    Drift drift;
    double rotSpeed;
    Subscription motion;

private:
    bool touchesHero() const;

    const double radius;
};

} // namespace inkaroo
