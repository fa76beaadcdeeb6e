/*
 * Handles the catch that all pearls share and picks how a level's pearl moves. A pearl waits
 * without a motion, is given one after its start delay, and loses it when caught; tweens then
 * carry it to the top, where it bursts into its reward and removes itself. Modes that need a fish
 * or boss remove the pearl if there is none.
 */
#include "objects/pearl_item.h"

#include "actors/chest.h"
#include "actors/hero.h"
#include "effects/background_fx.h"
#include "effects/firework.h"
#include "frame/holders.h"
#include "frame/result_vars.h"
#include "objects/level_objects.h"
#include "objects/random_point.h"
#include "objects/reward_pearls.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double burstY = 150;
constexpr int burstSparks = 35;
constexpr double burstRadius = 290;

constexpr double maxTargetShift = 200;
constexpr double fishOrbit = 80;
constexpr double chestOrbit = 100;
constexpr double bossOrbit = 140;
constexpr double bossOrbitPace = 0.4;
constexpr double maxOrbitSpeed = 11;

} // namespace

PearlItem::PearlItem(LevelObjects& level, int counter)
    : GameObject(level.context()), ObjectLinks(level.links),
      image(holders.fxHolder->make<Sprite>(library.get(SpriteSetName::pearl), Vec2{parkedX, 0})), objects(level),
      pearlLevel(counter) {
    // Until a motion places it, the image waits at parkedX.
    image->prepare("flying");
}

bool PearlItem::catchPearl() {
    // There is no motion during the start delay, and a motion can also refuse for a time, as when
    // the pearl is hidden.
    if (caught || !motion || !motion->catchable) return false;
    caught = result_vars.pearls = true;
    // The reward is drawn now but handed out at the burst. Until then `unpaid` records what is
    // owed.
    unpaid = rules.integer(minShowPearls, maxShowPearls);
    // The motion sets the position frame by frame and would fight the tweens below.
    motion.reset();
    for (const auto* key : {"pearlSing", "pearlCatched", "item_pickup"}) sound_engine.playSound(key);

    image->play("happy");
    background_fx.showSparks(image->position(), 8);
    // Takes the place of any earlier timer and runs until the pearl is removed.
    timer = scope.every(17ms, [this] { background_fx.showSparks(image->position(), 2); });

    // A pearl flipped by a negative yScale stands upright at 180 degrees, not at 0.
    scope.tween(image, {.rotation = image->yScale < 0 ? 180 : 0}, {1200ms, Ease::easeOutElastic}).detach();
    const Pose topCentre{.position = Vec2{std::abs(holders.camHolder->x), burstY},
                         .xScale = 2 * image->xScale,
                         .yScale = 2 * image->yScale};
    scope.tween(image, topCentre, {1200ms, Ease::easeIn}, [this] { burst(); }).detach();
    return true;
}

void PearlItem::burst() {
    background_fx.showExplosion(image->position(), ExplosionStyle::catchPearl);
    sound_engine.playSound("balloonPop");
    sound_engine.playSound("ghost");
    sound_engine.stopChannel(Channel::pearlSing);
    firework.addParticles(burstSparks, image->position(), burstRadius, holders.fx2Holder);
    // The exchange sets the debt to zero as it is handed over, so a later onDestroy finds nothing
    // left to pay.
    scatterRewardPearls(showPearls, decoration, {screenHalfW, burstY}, std::exchange(unpaid, 0));

    // The factor applies to the size at this point: a pearl caught at scale 1 has grown to 2 and
    // now swells to 8.
    const Pose blown{.xScale = 4 * image->xScale, .yScale = 4 * image->yScale, .alpha = 0};
    scope.tween(image, blown, {200ms}, [this] { destroy(); }).detach();
}

void PearlItem::destroy() {
    // onDestroy is not called on this path. After a burst the debt is already zero.
    objects.pearl.itemList.remove(*this);
}

LevelPearl::LevelPearl(LevelObjects& level, int counter, PearlMode mode) : PearlItem(level, counter) {
    // The mode is chosen at once but applied 1 to 4 seconds later, so it meets the fish and bosses
    // in play by then.
    timer = scope.after(drawStartDelay(), [this, mode] { takeMode(mode); });
}

void LevelPearl::takeMode(PearlMode mode) {
    switch (mode) {
    case PearlMode::moving: swim(); break;
    case PearlMode::appearing:
        motion.emplace<AppearingPearl>(context(), image, pearlLevel, objects.fish, inko.image);
        break;
    case PearlMode::circling: circleFish(); break;
    case PearlMode::circling_exit: circle(finish.pearlHost, {chestOrbit, baseSpeed()}); break;
    case PearlMode::circling_boss: circleBoss(); break;
    }
}

// Some of its targets lie beyond the sides, so it keeps swimming out of the picture and back.
void LevelPearl::swim() {
    // Starts 100 beyond the left or right edge, at a random height.
    const Vec2 start{rules.oneIn(2) ? -offScreen : screenW + offScreen, randomPoint(rules, contentArea).y};
    const auto drawTarget = [&random = rules] {
        const Vec2 onScreen = randomPoint(random, contentArea);
        return onScreen + Vec2{random.between(-maxTargetShift, maxTargetShift), 0};
    };
    motion.emplace<MovingPearl>(context(), image, MovingPearl::Course{start, drawTarget, baseSpeed()});
}

void LevelPearl::circleFish() {
    // randomItem needs a filled list, so this test must come first.
    if (objects.fish.itemList.empty()) return destroy();
    FishItem& fish = objects.fish.randomItem(rules);
    // Only one fish is drawn. If that one is bobbing, the pearl does not come, even if others
    // would do.
    if (fish.bobbing()) return destroy();
    circle(fish.pearlHost, {fishOrbit, -baseSpeed()});
}

void LevelPearl::circleBoss() {
    if (objects.boss.itemList.empty()) return destroy();
    BossItem& boss = objects.boss.randomItem(rules);
    // For a boss at scale 0.5 the radius is 70. With counter 3 the pearl turns 5 * 0.4 = 2 degrees
    // a frame, either way round. Passing the image makes the orbit follow the boss.
    circle(boss.pearlHost, {bossOrbit * boss.image->xScale, baseSpeed() * bossOrbitPace * rules.sign(), boss.image});
}

void LevelPearl::circle(PearlHost& host, CirclingPearl::Orbit orbit) {
    // Around a fish or the chest the limit is met at counter 9, as 2 + 9 = 11; higher counters
    // turn no faster.
    orbit.rotSpeed = std::clamp(orbit.rotSpeed, -maxOrbitSpeed, maxOrbitSpeed);
    motion.emplace<CirclingPearl>(context(), image, host, std::move(orbit), [this] { destroy(); });
}

} // namespace inkaroo
