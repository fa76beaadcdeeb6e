/*
 * Slides one picture up from below and down again, either until endProf or until a timer runs out.
 * Each rise first clears the earlier visit, its timer included.
 */
#include "hud/professor.h"

#include "frame/constants.h"

namespace inkaroo {

void Professor::addProf() {
    rise(1200, 800, {3800ms, Ease::easeOutElastic});
}

void Professor::addProf(Ms time) {
    rise(1500, 1000, {1400ms, Ease::easeOut});
    // The negative x scale mirrors him.
    image->setScale(-1.4, 1.4);
    exitTimer = scope.after(time, [this] { sink(1500, {1000ms, Ease::easeIn}); });
}

void Professor::endProf() {
    sink(1200, {2000ms, Ease::easeInBounce});
}

void Professor::remove() {
    image = {};
    exitTimer = {};
}

void Professor::rise(double fromY, double toY, const Timing& timing) {
    remove();
    image = engine.stage()->make<Image>("prof.png", Vec2{screenHalfW, fromY});
    tween = scope.tween(image, {.y = toY}, timing);
}

void Professor::sink(double toY, const Timing& timing) {
    // endProf may come when no picture is up.
    if (!image) return;
    image->toFront();
    tween = scope.tween(image, {.y = toY}, timing, [this] { remove(); });
}

} // namespace inkaroo
