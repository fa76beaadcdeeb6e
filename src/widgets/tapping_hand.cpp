/*
 * Loops a hand through rising to a point, pressing it and drawing back. aimAt places everything
 * unseen; start or startAfter then enters the cycle, in which each stage launches the next when it
 * ends. Since step holds the current move or pause, replacing it breaks the cycle.
 */
#include "widgets/tapping_hand.h"

#include "frame/holders.h"
#include "util/library.h"
#include "util/ratio_pose.h"

namespace inkaroo {
namespace {

constexpr Vec2 restOffset{0, 50};
constexpr int pointingFrame = 1;
constexpr int pressingFrame = 2;
constexpr Timing stroke{600ms, Ease::inQuad};

} // namespace

TappingHand::TappingHand(const Context& context)
    : GameObject(context), hand(holders.fx2Holder->make<Group>()),
      clip(hand->add<Sprite>(library.get(SpriteSetName::helpHand), Vec2{13, 40})),
      flash(holders.fxHolder->make<Image>("help_hitclick.png")) {
    clip->rotation = 135;
}

void TappingHand::aimAt(Vec2 point) {
    target = point;
    step = {};
    flashing = {};
    // The flash waits on the point itself, while the hand rests 50 below it.
    Pose{.position = point, .alpha = 0}.applyTo(*flash);
    clip->prepare("normal");
    atRest(2).applyTo(*hand);
}

void TappingHand::startAfter(Ms delay) {
    step = scope.after(delay, [this] { down(); });
}

void TappingHand::fadeOut() {
    // Dropped along with the old step, because its callback would send the hand into another
    // round.
    flashing = {};
    flash->alpha = 0;
    step = scope.tween(hand, atRest(2), {200ms});
}

Pose TappingHand::atRest(double scale) const {
    return ratioPose(engine, {.position = target + restOffset, .scale = scale, .alpha = 0});
}

void TappingHand::down() {
    step =
        scope.tween(hand, ratioPose(engine, {.position = target, .scale = 1, .alpha = 1}), stroke, [this] { press(); });
}

void TappingHand::press() {
    clip->setFrame(pressingFrame);
    ratioPose(engine, {.scale = 0.2, .rotation = decoration.between(0, 360), .alpha = 1}).applyTo(*flash);
    flashing = scope.tween(flash, ratioPose(engine, {.scale = 2, .alpha = 0}), {200ms}, [this] {
        clip->setFrame(pointingFrame);
        step = scope.tween(hand, atRest(1.5), stroke, [this] { startAfter(500ms); });
    });
}

} // namespace inkaroo
