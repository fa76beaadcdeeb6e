#pragma once

#include "engine/image.h"
#include "engine/watch.h"
#include "services/game_object.h"

#include <deque>

namespace inkaroo {

class CannonItem;
class Hero;
class ResultVars;

// A small companion that trails the hero, and hangs on to the back of a cannon to slow it down.
class UpgradeCannonslower : public GameObject {
public:
    enum class Mode { trailing, flyingIn, docking, riding, orbiting, diving };

    // Its owner keeps the phase of its orbit, so that the next companion takes up the orbit where this one left it.
    UpgradeCannonslower(const Context& context, Hero& hero, const ResultVars& level, double& orbit);

    Mode mode() const { return currentMode; }

private:
    void step();
    Vec2 heroPosition() const;
    void matchHero();
    void followTrail();
    void approachCannon();
    void orbit();

    void enterCannon();
    void slowDown(CannonItem& cannon);
    void leaveCannon();
    void startTrailing();
    void resetCompanion();
    void diveIntoChest(Vec2 chest);

    Hero& inko;
    const ResultVars& result_vars;
    Owned<Group> image;
    Ref<Group> body;
    Ref<Image> mouth;
    Mode currentMode = Mode::trailing;
    // Where the hero was in the last few frames.
    std::deque<Pose> trail;
    // The picture of the cannon that it is flying to or riding on.
    Ref<Group> cannonImage;
    // The share of the remaining way to the cannon that it covers in a frame.
    double approach = 0;
    double& orbitPhase;
    Subscription cannonDestroyed;
    Timer orbitTimer;
    Tween tween;
};

} // namespace inkaroo
