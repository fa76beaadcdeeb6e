#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

// A hand that comes up from below a point of the world and presses it, again and again.
class TappingHand : public GameObject {
public:
    explicit TappingHand(const Context& context);

    // Waits unseen until `start`.
    void aimAt(Vec2 point);
    void start() { down(); }
    void startAfter(Ms delay);
    void fadeOut();

private:
    Pose atRest(double scale) const;
    void down();
    void press();

    Owned<Group> hand;
    Ref<Sprite> clip;
    Owned<Image> flash;
    Vec2 target;
    // A pause or a move.
    TaskHandle step;
    Tween flashing;
};

} // namespace inkaroo
