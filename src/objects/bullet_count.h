#pragma once

#include "services/game_object.h"

namespace inkaroo {

// The badge at the top of the screen that tells how many shots the hero's gun has left.
class BulletCount : public GameObject {
public:
    explicit BulletCount(const Context& context) : GameObject(context) {}

    void init();
    void show(int count);
    void hide();

private:
    Owned<Group> badge;
    bool shown = false;
    Tween tween;
};

} // namespace inkaroo
