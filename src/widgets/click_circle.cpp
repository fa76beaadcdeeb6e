/*
 * Drops a target circle onto a point and lets a hand tap there. Either can be absent: `addHand`
 * shows the hand alone, and the hand is made on first use and then aimed anew.
 */
#include "widgets/click_circle.h"

#include "effects/background_fx.h"
#include "frame/holders.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {
namespace {

constexpr double landedScale = 0.5;
// On the fall from 3 to 0.5, this is passed 96 percent of the way down.
constexpr double nearlyLandedScale = 0.6;
// As a share of the circle's width.
constexpr double reach = 0.55;

} // namespace

void ClickCircle::addClickCircle(Vec2 at, std::optional<Ms> handDelay) {
    circle = holders.backgroundHolder->make<Image>("help_circle.png", at);
    ratioPose(engine, {.scale = 3, .alpha = 0}).applyTo(*circle);
    sound_engine.playSound("circledrop");

    aimHand(at);
    if (handDelay) hand->startAfter(*handDelay);
    circleTween = scope.tween(circle, ratioPose(engine, {.scale = landedScale, .alpha = 1}),
                              {1200ms, Ease::easeOutBounce, 100ms}, [this, handDelay] {
                                  if (!handDelay) hand->start();
                                  landed.emit();
                              });
    // About when the circle first touches down: its delay of 100ms plus 1200 / 2.75, some 436ms,
    // of the bounce.
    bubbleTimer = scope.after(500ms, [this, at] { background_fx.showBubbleCloud(at, 14, 80, holders.loaderHolder); });
}

void ClickCircle::addHand(Vec2 at, Ms delay) {
    // With no circle, `holds` is false for every point.
    circle = {};
    aimHand(at);
    hand->startAfter(delay);
}

void ClickCircle::aimHand(Vec2 at) {
    if (!hand) hand.emplace(context());
    hand->aimAt(at);
}

void ClickCircle::fadeOutHand() {
    if (hand) hand->fadeOut();
}

void ClickCircle::hideClickCircle() {
    fadeOutHand();
    if (circle)
        circleTween = scope.tween(circle, ratioPose(engine, {.scale = 0.01, .alpha = 0}), {500ms, Ease::inQuad});
}

void ClickCircle::destroy() {
    // Otherwise the bubbles could still burst out after the circle has gone.
    bubbleTimer = {};
    circle = {};
    hand.reset();
}

bool ClickCircle::holds(Vec2 point) const {
    // A circle 100 wide takes points less than 55 from its centre, slightly past its edge.
    return circle && circle->yScale < nearlyLandedScale &&
           getDist(point - circle->position()) < reach * circle->contentBounds().width;
}

} // namespace inkaroo
