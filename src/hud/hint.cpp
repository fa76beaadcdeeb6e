/*
 * Marks a move with a bubble, an arrow and a finger placed from one hint entry. The pictures are
 * built on first use and kept until `destroy`; a further call only moves them and replays the
 * arrow and finger.
 */
#include "hud/hint.h"

#include "frame/holders.h"
#include "levels/level_data.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {

void Hint::addPointFinger(const HintEntry& entry) {
    if (!arrow) build();
    sound_engine.playSound("circledrop");
    moveBubble->setPosition(entry.tap);

    arrow->setPosition(entry.start);
    arrow->rotation = getVectorRot(entry.tap - entry.start);
    // Starts at a tenth of its normal length and springs out to 1.3, so it seems to shoot toward
    // the tap.
    arrow->setScale(0.1, 1.3);
    stretch = scope.tween(arrow, {.xScale = 1.3}, {3200ms, Ease::easeOutElastic});

    // A tap at (300, 600) gives the finger (286, 545) and 465.
    finger = addPointingFinger(scope, holders, entry.tap + Vec2{-14, -55}, entry.tap.y - 135);
}

void Hint::build() {
    moveBubble = holders.fxUnderInkoHolder->make<Image>("bubble_small.png");
    moveBubble->blend = Blend::add;
    moveBubble->ratioScale(0.5, 0.5);
    // Runs from the given pose to the current one, so the resting scale of 0.5 has to be set
    // first.
    scope.tweenFrom(moveBubble, ratioPose(engine, {.scale = 3, .alpha = 0.4}), {1000ms, Ease::easeOutBounce}).detach();

    arrow = holders.fxUnderInkoHolder->make<Image>("tutorial_arrow.png");
    arrow->pivot = {-50, 0};
}

void Hint::destroy() {
    finger = {};
    arrow = {};
    moveBubble = {};
}

} // namespace inkaroo
