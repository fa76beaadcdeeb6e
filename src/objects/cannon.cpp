/*
 * Runs a cycle of catch, ride and shot. addInko() makes the hero's image a child of the cannon, so
 * that it moves and turns along, and waits for a lifted touch. fire() puts the hero back at the
 * cannon's place in the level, then either recoils for the next catch or lets the spent cannon
 * fall. The motion handle carries the patrol, and holdingInko tells patrolStep() and onDestroy()
 * whether the hero is inside.
 */
#include "objects/cannon.h"

#include "actors/hero.h"
#include "effects/cursor.h"
#include "effects/fall.h"
#include "frame/holders.h"
#include "objects/level_objects.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double xOffset = 10;
constexpr double recoilX = -20;
constexpr double kick = -12;

struct Look {
    SpriteSetName barrel;
    SpriteSetName eye;
};

// Patrol is tested first, so a cannon that both patrols and turns is blue.
Look lookOf(const CannonEntry& entry) {
    if (entry.patrol) return {SpriteSetName::cannonBlue, SpriteSetName::cannonEyeBlue};
    if (entry.rotspeed) return {SpriteSetName::cannonPurple, SpriteSetName::cannonEyePurple};
    return {SpriteSetName::cannonGreen, SpriteSetName::cannonEyeGreen};
}

} // namespace

CannonItem::CannonItem(LevelObjects& level, const CannonEntry& tableEntry)
    : LevelItem(level, tableEntry.at), entry(tableEntry), multiplier(entry.speedMultiplier.value_or(1)),
      shots(entry.shots), dir(entry.patrol.value_or(Patrol{}).dir),
      clip(image->add<Sprite>(library.get(lookOf(entry).barrel), Vec2{xOffset, 0})),
      eye(context(), library.get(lookOf(entry).eye), image, inko.image) {
    clip->prepare("idle");
    if (entry.scale) clip->setScale(*entry.scale);
    image->rotation = entry.realrot ? *entry.realrot : rules.integer(285, 345);
    if (entry.type == CannonType::autoMove) startPatrol();
}

void CannonItem::startPatrol() {
    motion = scope.eachFrame([this] { patrolStep(); });
}

void CannonItem::patrolStep() {
    if (const auto& patrol = entry.patrol) {
        const double maxSpeed = holdingInko ? patrol->inCannonSpeed.value_or(patrol->maxXspeed) : patrol->maxXspeed;
        const double limit = maxSpeed * multiplier;
        const bool left = dir == Direction::left;
        // Only the speed is turned round at an end of the path, so the cannon overshoots: with a
        // limit of 2 and an accel of 0.5 it slows through 1.5, 1 and 0.5 to 0, which takes it 3
        // units further.
        xSpeed = left ? std::max(xSpeed - patrol->accel, -limit) : std::min(xSpeed + patrol->accel, limit);
        image->x += xSpeed;
        if (left && image->x <= patrol->xMin) dir = Direction::right;
        if (!left && image->x >= patrol->xMax) dir = Direction::left;
    }
    image->rotation += entry.rotspeed.value_or(0) * multiplier;
}

void CannonItem::addInko() {
    holdingInko = true;
    image->insertAtBack(inko.image);
    inko.image->setPosition({});
    inko.image->rotation = 0;

    // A recoil may still be running, and its end would open the eye while the hero is inside.
    tween = {};
    clip->prepare("holding");
    clip->x = xOffset;
    eye.shut();
    multiplier += entry.speedMultiplierSpeed;
    startPatrol();
    touchScreen = scope.onScreenTouch([this](const Touch& touch) {
        if (touch.lifted()) fire();
        return true;
    });

    // A blaster fires only here, because fire() has to clear the patrol and the touch handler that
    // were set above.
    if (entry.type == CannonType::blaster) fire();
    sound_engine.playOneOf("slok", 2);
    cursor.hide();
}

void CannonItem::fire() {
    holdingInko = false;
    touchScreen = {};
    motion = {};
    objects.resetDepths();
    inko.image->setPosition(image->position());
    inko.image->rotation = image->rotation;
    inko.shootFromCannon();

    // With 3 shots it recoils twice and falls at the third.
    if (--shots > 0)
        recoil();
    else
        fallAway({-inko.velocity(), kick});
    clip->play("spitting");
    sound_engine.playSound("cannon");
    rumble();
    scatterStars(decoration.integer(2, 6), image->position(), 25, image->parent());
}

void CannonItem::recoil() {
    clip->x = recoilX;
    tween = scope.tween(clip, {.x = xOffset}, {1000ms, Ease::easeOutElastic}, [this] { eye.resetEye(); });
    if (entry.type == CannonType::autoMove) startPatrol();
}

void CannonItem::onDestroy() {
    eye.shut();
    // The hero's image is still a child of this cannon, so it is moved out before the signal goes
    // off.
    if (!holdingInko) return;
    holders.inkoHolder->insert(inko.image);
    inko.image->x = parkedX;
    destroyedHolding.emit();
}

} // namespace inkaroo
