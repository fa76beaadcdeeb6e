/*
 * Builds a picture that answers touches, and scales it with either of two tweens: `tween` for
 * springs and moves, `tweenBounce` for the nudge. Starting one through the methods here drops the
 * other, so that they don't pull at the same scale.
 */
#include "widgets/button.h"

#include "frame/holders.h"
#include "services/game_object.h"

namespace inkaroo {

Button::Button(Engine& owner, const ButtonOptions& options, Callback action)
    : Image(owner, file(options.image), options.at), onClick(std::move(action)), bounce(options.bounce),
      swallow(options.swallow), baseScale(Vec2{owner.contentScaleX(), 1} * options.size) {
    rotation = options.rotation;
    sized(1).applyTo(*this);
    touchHandlers.connect([this](const Touch& touch) { return click(touch); }).detach();
}

void Button::tweenTo(const Pose& to, const Timing& timing, Callback done) {
    tweenBounce = {};
    tween = scope.tween(Ref<Node>{shared_from_this()}, to, timing, std::move(done));
}

void Button::springFrom(double factor, Ms time, Ms delay) {
    sized(factor).applyTo(*this);
    tweenTo(sized(1), {time, Ease::easeOutElastic, delay});
}

void Button::popButton() {
    springFrom(0.4, 800ms);
}

void Button::nudge(double restY) {
    tween = {};
    y = restY;
    sized(1.4).applyTo(*this);
    // It stays at 1.4 times its size for two seconds, then takes two more to shrink.
    tweenBounce = scope.tween(Ref<Node>{shared_from_this()}, sized(1), {2000ms, Ease::easeInOut, 2000ms});
}

bool Button::click(const Touch& touch) {
    if (!listening) return false;
    if (touch.phase != TouchPhase::ended) return swallow;
    // The action may drop the button's last owner; this reference keeps the members used below
    // alive until the return.
    const auto keptAlive = shared_from_this();
    onClick();
    if (bounce) popButton();
    return true;
}

Owned<Button> addButton(const Context& context, const ButtonOptions& options, Callback onClick) {
    Owned<Button> button = context.holders.hud2Holder->make<Button>(options, std::move(onClick));
    // Without `scaleIn` it stands at full size at once, as the constructor left it.
    if (options.scaleIn) button->springFrom(0.001, options.time, options.delay);
    return button;
}

} // namespace inkaroo
