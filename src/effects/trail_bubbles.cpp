/*
 * Leaves shrinking bubbles at a swimmer's position, drawn from a fixed pool whose images
 * createBubbleList must make first, because a slot's busy check reads its image.
 */
#include "effects/trail_bubbles.h"

#include "frame/holders.h"

namespace inkaroo {
namespace {

// Of the swimmer's own scale.
constexpr double startScale = 0.5;
// Absolute, unlike startScale, which is multiplied by the swimmer's scale.
constexpr double endScale = 0.01;
constexpr Ms shrinkTime = 500ms;

} // namespace

void TrailBubbles::TrailBubble::reset() {
    image->visible = false;
    tween = {};
}

void TrailBubbles::createBubbleList() {
    for (TrailBubble& bubble : bubbles) {
        bubble.image = holders.fxUnderInkoHolder->make<Image>("bubble_small.png");
        bubble.image->blend = Blend::add;
        // Hiding the image is also what marks the slot as free.
        bubble.reset();
    }
}

void TrailBubbles::addMoveBubble(const Ref<Node>& swimmer) {
    TrailBubble* const bubble = bubbles.take();
    // A slot's turn returns after 20 calls; if its bubble is still shrinking by then, this one is
    // skipped.
    if (!bubble) return;
    bubble->image->visible = true;
    bubble->image->setPosition(swimmer->position());
    bubble->image->setScale(startScale * swimmer->xScale);
    bubble->tween = scope.tween(bubble->image, {.scale = endScale}, {shrinkTime}, [bubble] { bubble->reset(); });
}

void TrailBubbles::stopBubbles() {
    for (TrailBubble& bubble : bubbles) bubble.reset();
}

} // namespace inkaroo
