#pragma once

#include "engine/roster.h"
#include "widgets/tapping_hand.h"

namespace inkaroo {

class BackgroundFx;

// Shows where to tap: a target circle that drops onto a point of the world, and a hand that taps there.
class ClickCircle : public GameObject {
public:
    ClickCircle(const Context& context, BackgroundFx& effects) : GameObject(context), background_fx(effects) {}

    // Without a delay the hand starts when the circle has landed.
    void addClickCircle(Vec2 at, std::optional<Ms> handDelay = {});
    // The hand alone.
    void addHand(Vec2 at, Ms delay);

    void fadeOutHand();
    void hideClickCircle();
    // Removes both at once.
    void destroy();

    // Whether the circle has landed and the point lies in it.
    bool holds(Vec2 point) const;

    Signal<> landed;

private:
    void aimHand(Vec2 at);

    BackgroundFx& background_fx;
    Owned<Image> circle;
    Single<TappingHand> hand{engine};
    Tween circleTween;
    Timer bubbleTimer;
};

} // namespace inkaroo
