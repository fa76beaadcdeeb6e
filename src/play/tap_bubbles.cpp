/*
 * Shows a bubble where the player taps and bursts it later. The pool is used as a ring, and an
 * image's visibility tells whether its slot is taken. init must run first, as the other methods
 * use the images it makes.
 */
#include "play/tap_bubbles.h"

#include "frame/holders.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {

void TapBubbles::init() {
    for (TapBubble& bubble : pool) {
        bubble.image = holders.fxUnderInkoHolder->make<Image>("bubble_small.png");
        bubble.image->blend = Blend::add;
    }
    reset();
}

TapBubble* TapBubbles::addBubble(Vec2 at, double size) {
    sound_engine.playOneOf("pop", 3);
    TapBubble& bubble = pool[index];
    // index stays put here, so the next tap tries the same slot again.
    if (bubble.image->visible) return nullptr;
    index = (index + 1) % pool.size();
    sizeFactor = size;
    last = &bubble;

    bubble.image->visible = true;
    bubble.image->alpha = 0.9;
    bubble.image->setPosition(at);
    bubble.image->ratioScale(0.1, 0.1);
    bubble.tween =
        scope.tween(bubble.image, ratioPose(engine, {.scale = 0.5 * sizeFactor}), {1200ms, Ease::easeOutElastic});
    return &bubble;
}

void TapBubbles::popBubble(TapBubble& bubble) {
    if (last == &bubble) last = nullptr;
    // sizeFactor is shared, so the burst goes by the size of the latest tap. The slot is free
    // again once the burst has hidden the image.
    const Pose burst = ratioPose(engine, {.scale = 1.7 * sizeFactor, .alpha = 0});
    bubble.tween =
        scope.tween(bubble.image, burst, {300ms, Ease::easeOut}, [&bubble] { bubble.image->visible = false; });
}

void TapBubbles::reset() {
    index = 0;
    last = nullptr;
    for (TapBubble& bubble : pool) {
        bubble.tween = {};
        bubble.image->visible = false;
    }
}

} // namespace inkaroo
