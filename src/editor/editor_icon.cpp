/*
 * Shows an icon with a shadow that either glides in or hops along after the hero. `addIcon` sets
 * it up, each call of `follow` moves it by one frame, and `stop` hides it but keeps the pictures.
 * Hopping is a loop in which `jumpUp` and `jumpDown` start each other, and `jumpMode` lets
 * `follow` end that loop without cutting off a hop in the air.
 */
#include "editor/editor_icon.h"

#include "frame/holders.h"
#include "util/library.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double baseScale = 1.3;
constexpr double shadowDrop = 30;
constexpr Vec2 glideFrom{-200, 764};
constexpr Pose topOfHop{.y = editorIconY - 50, .scale = 1.8};
constexpr Ms halfHop = 600ms;

// It lets the hero get this far ahead before it follows.
constexpr double slack = 40;
constexpr double topSpeed = 5;
constexpr double acceleration = 0.08;

} // namespace

void EditorIcon::addIcon(double x, bool jump) {
    if (!image) {
        image = holders.fxHolder->make<Sprite>(library.get(SpriteSetName::editor));
        editorShad = holders.spriteHolder->make<Image>("schaduw.png");
        editorShad->setScale(0.77);
    }
    scope.cancelAll();
    image->visible = editorShad->visible = true;
    Pose{.x = x, .y = editorIconY, .scale = baseScale}.applyTo(*image);
    editorShad->setPosition({x, editorIconY + shadowDrop});
    image->play("all");
    jumpMode = JumpMode::standing;
    jump ? startJumping() : slideIn();
}

void EditorIcon::slideIn() {
    constexpr Timing glide{2000ms, Ease::easeOut, 1200ms};
    tween = scope.tweenFrom(image, {.position = glideFrom}, glide);
    shadTween = scope.tweenFrom(editorShad, {.x = glideFrom.x}, glide);
}

void EditorIcon::follow(double heroX) {
    if (!image || !image->visible) return;
    // The goal is never left of mid-screen, however far left the hero is.
    const double gap = std::max(heroX, screenHalfW) - image->x;
    const bool lagging = std::abs(gap) > slack;
    lagging ? startJumping() : stopJumping();

    // The speed changes by 0.08 a frame, so from rest it takes 62 frames to come within one step
    // of 5. A difference no larger than a step is left alone, or the speed would swing about its
    // goal.
    const double shortfall = (lagging ? std::copysign(topSpeed, gap) : 0) - xSpeed;
    if (std::abs(shortfall) > acceleration) xSpeed += std::copysign(acceleration, shortfall);
    image->x += xSpeed;
    editorShad->x = image->x;
}

void EditorIcon::stop() {
    if (!image) return;
    scope.cancelAll();
    image->pause();
    image->visible = editorShad->visible = false;
}

void EditorIcon::startJumping() {
    // `follow` asks for this on every lagging frame, and only a standing icon may start a loop, or
    // several would run at once.
    if (jumpMode != JumpMode::standing) return;
    jumpMode = JumpMode::jumping;
    jumpUp();
}

void EditorIcon::stopJumping() {
    if (jumpMode == JumpMode::jumping) jumpMode = JumpMode::waitJump;
}

void EditorIcon::jumpUp() {
    image->y = editorIconY;
    tween = scope.tween(image, topOfHop, {halfHop, Ease::easeOut}, [this] { jumpDown(); });
}

void EditorIcon::jumpDown() {
    // A stop asked for during the rise makes this fall the last. One asked for during the fall
    // comes too late for it, so one more full hop follows.
    if (jumpMode == JumpMode::waitJump) jumpMode = JumpMode::wait;
    tween = scope.tween(image, {.y = editorIconY, .scale = baseScale}, {halfHop, Ease::easeIn}, [this] {
        if (jumpMode != JumpMode::wait) return jumpUp();
        jumpMode = JumpMode::standing;
    });
}

} // namespace inkaroo
