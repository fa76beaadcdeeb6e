/*
 * Takes a gift from its wandering to its payout by swapping the per-frame callback in `motion`. It
 * drifts until the hero hits it, flies to the top, shakes there, then swells and fades before
 * `payOut` launches teeth and perhaps scatters pearls. Each stage replaces the one before, so two
 * never run together.
 */
#include "bonus/gift.h"

#include "actors/hero.h"
#include "bonus/chains.h"
#include "effects/background_fx.h"
#include "effects/firework.h"
#include "frame/holders.h"
#include "objects/reward_pearls.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

constexpr Vec2 top{screenHalfW, showY};
// On the way to the top it speeds up until its two speeds add up to `fullSpeed`.
constexpr double speedGain = 1.14;
constexpr double fullSpeed = 19;
constexpr int maxShake = 40;
constexpr int burstSparks = 20;
constexpr double burstRadius = 290;

Vec2 drawStart(Random& random) {
    // The distance is measured from x = 0 to either side: 1000 with a negative sign gives x =
    // -1000.
    const double distance = random.between(600, 3600);
    return {distance * random.sign(), random.integer(1, 1920) - screenHalfH};
}

} // namespace

Gift::Gift(const Context& context, const BonusLinks& links, PayMode mode)
    : Drifter(context, links,
              {.at = drawStart(context.rules), .radius = 45, .maxSpeed = context.rules.between(6, 10), .rotSpeed = 2}),
      payMode(mode) {
    group->add<Image>("kado.png");
    group->setScale(0.8);
    motion = scope.eachFrame([this] {
        if (driftStep()) takeHit();
    });
}

void Gift::takeHit() {
    sound_engine.playOneOf("hit", 2);
    sound_engine.playSound("pearlCatched");
    // Twice the hero's velocity, so the gift first flies off the way he was swimming before it
    // steers to the top.
    drift.speed = inko.velocity() * 2;
    setDriftTarget(top);
    holders.fx2Holder->insert(group);
    tween = scope.tween(group, {.scale = 1.2, .rotation = 0}, {1000ms});
    // Replaces the callback that tests for hits, so a gift is taken only once.
    motion = scope.eachFrame([this] { flyToTop(); });
}

void Gift::flyToTop() {
    const bool cruising = drift.cruising();
    drift.step(*group);
    // The sum of both speeds is compared, not the true length. A sum of 18 is still below 19 and
    // grows to 20.52, after which the boost stops.
    if (cruising && std::abs(drift.speed.x) + std::abs(drift.speed.y) < fullSpeed) drift.speed *= speedGain;
    if (drift.arrived(*group)) popKado();
}

void Gift::popKado() {
    motion = scope.eachFrame([this] { explodeShake(); });
}

void Gift::explodeShake() {
    // The factor grows by one a frame from 1 to 40, so the shaking gets wilder; the 41st frame
    // ends it.
    if (++shakeDx <= maxShake)
        return group->setPosition(top + Vec2{decoration.fraction(), decoration.fraction()} * shakeDx);
    motion = {};
    group->setPosition(top);
    tween = scope.tween(group, {.scale = 2.5, .alpha = 0}, {100ms}, [this] { payOut(); });
}

void Gift::payOut() {
    group->remove();
    sound_engine.playSound("balloonPop");
    background_fx.showExplosion(top, ExplosionStyle::catchPearl);

    const Payout payout = drawPayout(payMode, rules);
    // A payout without teeth launches none, as the loop there runs only for a count above zero.
    chains.launcheTooth(top, payout.teeth);
    // With teeth alone the gift ends here, without the sparks and the second sound.
    if (payout.pearls == 0) return;
    sound_engine.playSound("ghost");
    firework.addParticles(burstSparks, top, burstRadius, holders.fx2Holder);
    scatterRewardPearls(showPearls, decoration, top, payout.pearls);
}

} // namespace inkaroo
