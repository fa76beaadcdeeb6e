#pragma once

#include "engine/roster.h"
#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

// The turtle on the campaign maps that leads into the shop.
class ShopIcon : public GameObject {
public:
    static constexpr Ms squashTime = 800ms;

    explicit ShopIcon(const Context& context);

    // Slides in to its place on the map on show.
    void resume();
    void resumeAfter(Ms delay);
    void stop();
    // Gives way to the hero's bump and springs back.
    void squash();

    Owned<Group> image;

private:
    void startPulse(const Pose& grown, const Pose& shrunk);

    Owned<Image> shad;
    Ref<Sprite> clip;
    Owned<Image> newlogo;
    double baseScale = 1;
    Tween tween;
    Tween shadTweenIn;
    Timer shopTimer;
    Subscription pulse;
};

// Keeps the entrance from one map to the next, and near the part of the wide map that is in view.
class ShopEntrance : public GameObject {
public:
    Single<ShopIcon> obj{engine};

    explicit ShopEntrance(const Context& context) : GameObject(context) {}

    // Does nothing while the entrance is on show. `obj` exists from here on, whatever the delay.
    void addIcon(std::optional<Ms> delay = {});
    // Takes the x of `camHolder` and its change since the last frame.
    void checkXY(double cameraX, double scrollDX);
    void stop();
    void destroy() { obj.reset(); }
};

} // namespace inkaroo
