#pragma once

#include "effects/hit.h"
#include "objects/level_item.h"

namespace inkaroo {

// What the chest waits for: a fish, a robot fish or the boss. The last one beaten flies into the chest, bounces off
// and falls out of the picture; the others only fall.
class Target : public LevelItem {
protected:
    // `kick` is the upward speed that its fall begins with.
    Target(LevelObjects& level, Vec2 at, double kick);
    ~Target() = default;

    // In an arc, to where the chest is now.
    void toChestAtOnce();
    // Sets off with `speed` and homes in.
    void toChest(Vec2 speed, double accel, Callback landed = {});
    void fall(Vec2 speed);
    // Grows to several times the picture's size, as if it fell toward the viewer.
    void swell();

    Tween tween;

private:
    void landInChest(Vec2 impact, double xSpeed);

    double yExtraSpeed;
    // Flashes at the landing.
    HitFlash hit2;
};

} // namespace inkaroo
