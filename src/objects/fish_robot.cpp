/*
 * Moves a robot through its stages by swapping what the motion handle holds: a short wait, roaming
 * with move(), and the flight of the inner fish with fishMove(). bulletHit() bursts the shell and
 * so leads from roaming to flight, and leaveScreen() ends the flight with destruction or a trip to
 * the chest. Targets and rams are drawn from rules, looks and sounds from decoration. The robots
 * share one spark count in FishRobot, which grows from burst to burst.
 */
#include "objects/fish_robot.h"

#include "actors/chest.h"
#include "actors/hero.h"
#include "effects/background_fx.h"
#include "effects/firework.h"
#include "objects/level_objects.h"
#include "objects/random_point.h"
#include "services/sound_engine.h"
#include "util/library.h"

#include <array>

namespace inkaroo {
namespace {

constexpr double kick = -5;
constexpr double robotScale = 1.4;
constexpr double shellScale = 1.2;
constexpr double innerFishScale = 0.9;
constexpr Ms startDelay = 1400ms;
constexpr double pushFactor = 1.3;
constexpr double shellSpeedFactor = 1.2;
constexpr double sparkRadius = 200;
constexpr int maxSparkCount = 32;
constexpr double fleeingGain = 1.05;
constexpr double fleeingMargin = 40;
constexpr double returnY = -200;
constexpr double homingAccel = 0.03;

constexpr std::array innerFishFiles{"robot_realfish1.png", "robot_realfish2.png", "robot_realfish3.png"};

Rect rangeOf(const RobotFishEntry& entry) {
    // The last member of the result is a height, not a bottom edge: a minY of 100 and a maxY of
    // 500 give 400.
    const double top = entry.minY.value_or(0);
    return {0, top, screenW, entry.maxY.value_or(screenH) - top};
}

} // namespace

RobotFishItem::RobotFishItem(LevelObjects& level, const RobotFishEntry& entry)
    : Target(level, entry.at, kick), range(rangeOf(entry)), drift(entry.maxSpeed),
      clip(image->add<Sprite>(library.get(SpriteSetName::roboFish), Vec2{-1, 3})),
      fish(image->add<Image>(decoration.pick(innerFishFiles))) {
    clip->play("idle");
    fish->visible = false;
    for (const auto* half : {"robot_top.png", "robot_under.png"})
        particle_methods.addParticles(particleList, half, {}, shellScale);
    getNewDir(true);
    motion = scope.after(startDelay, [this] { motion = scope.eachFrame([this] { move(); }); });
}

void RobotFishItem::getNewDir(bool atOnce) {
    const Vec2 target = randomPoint(rules, range);
    drift.setTarget(image->position(), target, atOnce);
    // A positive scale faces left, towards a target with a smaller x.
    image->setScale(target.x < image->x ? robotScale : -robotScale, robotScale);
}

void RobotFishItem::move() {
    drift.step(*image);
    if (drift.arrived(*image)) getNewDir(false);

    // Inside a cannon the hero's position is the cannon's own centre, not a point of the level.
    if (inko.mode() == HeroMode::inCannon) return;
    if (getDist(inko.image->position() - image->position()) >= halfW + Hero::halfW) return;
    inko.clearBubbleList();
    // Drawn anew in each frame of contact, so three frames pass without a ram in 8 of 27 cases,
    // while the bubbles go at the first.
    if (!rules.oneIn(3)) return;
    rumble();
    inko.robotHit(drift.speed * pushFactor);
}

void RobotFishItem::bulletHit(Vec2 bulletSpeed) {
    if (!clip) return;
    background_fx.showExplosion(image->position());
    particle_methods.initFall(particleList, image->position(), bulletSpeed * shellSpeedFactor);
    firework.addParticles(objects.fish_robot.nextSparkCount(), image->position(), sparkRadius);
    freeFish();
    objects.fish_robot.spend(*this);
    sound_engine.playSound(decoration.oneIn(7) ? "explosion2" : "explosion1");
}

void RobotFishItem::freeFish() {
    clip->remove();
    fish->visible = true;
    engine.stage()->insert(image);

    fishSpeed = rules.sign();
    image->setScale(-fishSpeed * innerFishScale, innerFishScale);
    // Replacing the motion ends move(), so the freed fish no longer roams or rams the hero.
    motion = scope.eachFrame([this] { fishMove(); });
}

void RobotFishItem::fishMove() {
    image->x += fishSpeed;
    // From a speed of 1, the fish makes about 11 units a frame after 50 frames and has covered
    // about 209.
    fishSpeed *= fleeingGain;
    if (image->x < -fleeingMargin || image->x > screenW + fleeingMargin) leaveScreen();
}

// The last target of the level comes back from above, to open the chest.
void RobotFishItem::leaveScreen() {
    if (!finish.checkFishHit()) return destroy();
    image->setPosition({finish.image->x, returnY});
    // The drift has not been stepped since the burst, so it still holds the speed from the
    // roaming.
    toChest(drift.speed, homingAccel);
}

RobotFishItem& FishRobot::onAdd(const RobotFishEntry& entry) {
    // Each robot added restarts the doubling, so it runs through a level only if the robots are
    // all added before the first burst.
    sparkCount = 1;
    return Kind::onAdd(entry);
}

int FishRobot::nextSparkCount() {
    // Returns the old count and stores the next one: 1, 2, 4, 8, 16, 32, and then 32 again.
    return std::exchange(sparkCount, std::min(2 * sparkCount, maxSparkCount));
}

} // namespace inkaroo
