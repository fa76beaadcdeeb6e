/*
 * Fades in two background pictures and turns the overlay while its tint wanders between random
 * colours. `wake` starts the fades, a timer that picks a new target every two seconds and a
 * per-frame step towards it. All of them run in `scope`, so `freeze` can stop them together.
 */
#include "bonus/rainbow.h"

#include "effects/random_tint.h"
#include "frame/holders.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double overlayScale = 4;
constexpr double overlaySpin = -0.5;

double stepToward(double channel, double target) {
    // Moves by 1 at most and never overshoots: 100 becomes 101 on its way to 180, and a channel at
    // its target stays there.
    return std::clamp(target, channel - 1, channel + 1);
}

} // namespace

Rainbow::Rainbow(const Context& context)
    : GameObject(context), bow(holders.backgroundHolder->make<Image>("background08.png", screenCentre)),
      overlay(holders.backgroundHolder->make<Image>("background09.png", screenCentre)),
      target(randomTint(decoration, 0)) {
    bow->alpha = overlay->alpha = 0;
    overlay->setScale(overlayScale);
    overlay->blend = Blend::add;
    overlay->tint = target;
}

void Rainbow::wake() {
    scope.tween(overlay, {.alpha = 1}, {6000ms, Ease::easeOut}).detach();
    scope.tween(bow, {.alpha = 1}, {10000ms, Ease::easeOut}).detach();
    scope.every(2000ms, [this] { target = randomTint(decoration, 0); }).detach();
    scope.eachFrame([this] { cycleColour(); }).detach();
}

void Rainbow::cycleColour() {
    overlay->rotation += overlaySpin;
    const auto [red, green, blue] = overlay->tint;
    overlay->tint = {stepToward(red, target.red), stepToward(green, target.green), stepToward(blue, target.blue)};
}

} // namespace inkaroo
