/*
 * Throws bursts of sparks from a pool, in two tweens per spark. addParticles() places a spark and
 * sends it outwards, the end of that flight calls fadeOut(), and the end of the fade returns the
 * spark to the pool. Both tweens sit in `spark.tween`, and their callbacks hold a reference to the
 * spark, so it must keep its address until it is returned.
 */
#include "effects/firework.h"

#include "effects/random_tint.h"
#include "engine/image.h"
#include "frame/holders.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr int poolSize = 40;
// The picture trails behind the point that flies.
constexpr Vec2 sparkPivot{10, 0};

constexpr double defaultRadius = 180;
constexpr double defaultTimeMultiplier = 0.75;
// A smaller burst is over sooner, in proportion.
constexpr double fullTimeRadius = 120;
constexpr Ms flightTime = 300ms;
constexpr double longestDrift = 30;

} // namespace

Firework::Firework(const Context& shared) : GameObject(shared), pool([this] { return makeSpark(); }) {}

void Firework::onCreate() {
    pool.grow(poolSize);
}

Firework::FireworkSpark Firework::makeSpark() {
    auto mc = holders.textHolder->make<Image>("white_particle.png");
    mc->pivot = sparkPivot;
    mc->blend = Blend::add;
    return {.mc = std::move(mc)};
}

void Firework::addParticles(int count, Vec2 at, std::optional<double> radius, const Ref<Group>& parent) {
    // A radius of 60 gives 0.5, so a flight of 150 ms; from 120 up the factor stays at 1. Without
    // a radius it is 0.75, or 225 ms.
    const double timeMultiplier = radius ? std::min(*radius / fullTimeRadius, 1.0) : defaultTimeMultiplier;
    for (int i = 0; i < count; ++i) {
        FireworkSpark& spark = pool.getObj();
        const Ref<Image> mc = spark.mc;
        (parent ? parent : holders.textHolder)->insert(mc);
        mc->setPosition(at);
        mc->setScale(1);
        mc->rotation = decoration.between(0, 360);
        mc->tint = randomTint(decoration, 50);
        mc->alpha = 0.5;

        // The rotation doubles as the heading. With the default radius of 180 a spark lands 90 to
        // 180 away.
        const Vec2 end = at + polar(mc->rotation, radius.value_or(defaultRadius) * decoration.between(0.5, 1));
        spark.tween =
            scope.tween(mc, {.position = end, .scale = decoration.between(1, 2)}, {flightTime * timeMultiplier},
                        [this, &spark, timeMultiplier] { fadeOut(spark, timeMultiplier); });
    }
}

void Firework::fadeOut(FireworkSpark& spark, double timeMultiplier) {
    // Drifts on along the same heading, from where the flight ended.
    const Vec2 end = spark.mc->position() + polar(spark.mc->rotation, decoration.between(0, longestDrift));
    spark.tween =
        scope.tween(spark.mc, {.position = end, .alpha = 0}, {Ms{decoration.between(200, 300)} * timeMultiplier},
                    [this, &spark] { pool.returnObj(spark); });
}

} // namespace inkaroo
