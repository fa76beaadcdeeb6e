/*
 * Keeps a fish busy with timers and tweens until a contact ends its play. idle() and fidget() lead
 * to each other by turns, while bobbing and tilting run beside them; a shielded fish starts
 * without that loop and joins it when the hero breaks the shield. knockOut() either breaks the
 * shield or goes on to leavePlay(), which sends the fish to the chest or lets it fall. Fish
 * applies the end of a move, or of all moves, to the whole list.
 */
#include "objects/fish.h"

#include "actors/chest.h"
#include "actors/hero.h"
#include "effects/background_fx.h"
#include "effects/endless_motion.h"
#include "effects/toasty.h"
#include "frame/holders.h"
#include "objects/level_objects.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double unscaledHalfW = 30;
constexpr double kick = -12;
constexpr double maxTilt = 16;
constexpr double shieldScale = 1.2;
constexpr int shieldedFrame = 7;
constexpr int knockedFaces = 4;
// Shares of the knock: how far ahead of the fish it flashes, and how much of it the fish takes along.
constexpr double flashLead = 2.5;
constexpr double knockTaken = 0.86;
constexpr double pulseSmall = 0.6;
constexpr double pulseLarge = 1.2;

} // namespace

FishItem::FishItem(LevelObjects& level, const FishEntry& entry)
    : Target(level, entry.at, kick), scale(entry.scale * fishScale), halfW(unscaledHalfW * scale),
      clip(image->add<Sprite>(library.get(SpriteSetName::fish), Vec2{0, -5})),
      knockFlash(hit.onAdd(decoration.between(1, 2))), bob(entry.bob) {
    image->setScale(scale * decoration.sign(), scale);
    tilt();
    if (bob) motion = scope.eachFrame([this, middle = entry.at.y] { movingUpDown(middle); });
    if (entry.shield)
        wearShield();
    else
        idle();
}

// The angle is in degrees and the middle stays fixed, so the bob does not wander: a radius of 40
// puts the fish 40 below the middle at 90 and 40 above it at 270.
void FishItem::movingUpDown(double middle) {
    image->y = middle + bob->radius * std::sin(bob->rot * PIrot);
    bob->rot += bob->rotspeed;
}

// The wait is a matter of the rules, because a circling pearl comes out when it ends.
void FishItem::idle() {
    animEnd = {};
    clip->play("open");
    animTimer = scope.after(Ms{rules.between(2000, 12000)}, [this] { fidget(); });
}

void FishItem::fidget() {
    const std::string_view sequence = rules.pick({"close", "wink", "turn"});
    if (sequence == "turn") image->xScale = -image->xScale;
    if (sequence == "close") background_fx.showBreathBubble(image->position());
    clip->play(sequence);
    animEnd = scope.listen(clip->events, [this](SpriteEvent) { idle(); });
    pearlHost.startCircling.emit(image->position());
}

void FishItem::tilt() {
    const Pose tilted{.rotation = decoration.between(-maxTilt, maxTilt)};
    const Timing timing{500ms, Ease::easeInOut, Ms{decoration.between(2000, 10000)}};
    tween = scope.tween(image, tilted, timing, [this] { tilt(); });
}

void FishItem::wearShield() {
    shield = image->make<Image>("fishmask.png", Vec2{-2, -3});
    shield->setScale(shieldScale);
    // Both halves are prepared now and wait in particleList until dropShield() lets them fall.
    for (const auto* half : {"fishmask_bottom.png", "fishmask_top.png"})
        particle_methods.addParticles(particleList, half, {}, shieldScale);
    clip->prepare("open");
    clip->setFrame(shieldedFrame);
}

void FishItem::dropShield(Vec2 maxSpeed) {
    particle_methods.initFall(particleList, image->position(), maxSpeed);
    // shielded() reads this handle, so from here on the fish counts as bare.
    shield = {};
    sound_engine.playSound("metal");
}

void FishItem::knockOut() {
    // Contact is reported frame after frame, so a fish that is knocked out already must not go
    // through this again.
    if (knocked || checkInkoWaitMove) return;
    rumble();
    scatterStars(decoration.integer(6, 10), image->position(), 50, holders.inkoHolder);
    if (shielded()) {
        dropShield(inko.velocity() * 2);
        sound_engine.playOneOf("hit", 2);
        checkInkoWaitMove = true;
        // A shielded fish has had no idle loop so far, so it is started here.
        idle();
        return;
    }

    // At a hero speed of 10 and a draw of 1.5 the knock is 15: the flash appears 37.5 ahead, and a
    // fish that falls starts at 12.9.
    const Vec2 knock = inko.velocity() * decoration.between(1.2, 1.7);
    hit.initHit(knockFlash, image->position() + knock * flashLead);
    if (decoration.oneIn(5)) cryOut();
    sound_engine.playOneOf("hit", 2);
    leavePlay(knock);
    toasty.addToastyCount();
}

// knockOut() calls this one time in five, so the rare cry comes at about one knock in 150.
void FishItem::cryOut() {
    if (decoration.oneIn(30))
        sound_engine.playSound("ouch9");
    else
        sound_engine.playOneOf("ouch", 8);
}

void FishItem::leavePlay(Vec2 knock) {
    knocked = true;
    objects.fish.spend(*this);
    // A timer or listener left here would call fidget() or idle() and play over the knocked face.
    animTimer = {};
    animEnd = {};
    clip->prepare("endHit");
    clip->setFrame(decoration.integer(1, knockedFaces));
    pearlHost.endCircling.emit();
    image->rotation = decoration.integer(-40, 40);
    holders.inkoHolder->insert(image);

    if (finish.checkFishHit()) {
        toChestAtOnce();
        objects.fish.lastKnockedOut.emit();
    } else {
        fall(knock * knockTaken);
        if (decoration.oneIn(4)) swell();
    }
}

void FishItem::strobo() {
    clip->setScale(pulseSmall * scale);
    repeatLegs(scope, clip, [this](int leg) {
        // Even legs grow and odd ones shrink, so a full pulse takes half a second.
        if (leg % 2 == 0) return Leg{{.scale = pulseLarge * scale}, {250ms, Ease::easeOut}};
        return Leg{{.scale = pulseSmall * scale}, {250ms, Ease::easeIn}};
    }).detach();
    if (shielded()) dropShield({decoration.between(-5, 4), -12});
}

void Fish::checkShieldList() {
    for (const auto& item : itemList) item->checkInkoWaitMove = false;
}

void Fish::stroboFish() {
    for (const auto& item : itemList) item->strobo();
}

} // namespace inkaroo
