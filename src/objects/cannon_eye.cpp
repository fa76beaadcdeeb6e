/*
 * Loops through a wink, a pose of 3 to 9 seconds and the next wink, starting at resetEye() and
 * ending at shut().
 */
#include "objects/cannon_eye.h"

namespace inkaroo {
namespace {

constexpr Vec2 socket{6, -9};
constexpr int watchingFrame = 1;
constexpr int restingFrame = 2;

} // namespace

CannonEye::CannonEye(const Context& context, SpriteSetRef set, const Ref<Group>& cannon, const Ref<Node>& watched)
    : GameObject(context), barrel(cannon), hero(watched), eye(barrel->add<Sprite>(std::move(set), socket)) {
    resetEye();
}

void CannonEye::resetEye() {
    eye->visible = true;
    startWink();
}

void CannonEye::shut() {
    eye->visible = false;
    // The pose timer is detached, so this is what keeps it from starting another wink on the
    // hidden eye.
    scope.cancelAll();
}

void CannonEye::startWink() {
    eye->play("wink");
    winkEnd = scope.listen(eye->events, [this](SpriteEvent) { setEyeAnimMode(); });
}

void CannonEye::setEyeAnimMode() {
    winkEnd = {};
    const bool resting = decoration.oneIn(5);
    eye->prepare("all");
    eye->setFrame(resting ? restingFrame : watchingFrame);
    following = resting ? Subscription{} : scope.eachFrame([this] { eyeMove(); });
    scope.after(Ms{decoration.between(3000, 9000)}, [this] { startWink(); }).detach();
}

// The eye is a child of the barrel, so the barrel's own turn is taken off: a hero at 300 with the
// barrel at 285 gives 15.
void CannonEye::eyeMove() {
    // A hero at x 0 sits inside another cannon, out of sight.
    if (hero->x != 0) eye->rotation = getVectorRot(hero->position() - barrel->position()) - barrel->rotation;
}

} // namespace inkaroo
