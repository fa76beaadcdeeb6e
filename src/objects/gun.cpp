/*
 * Takes a gun from the water to the hero and off the screen. addInko() swaps the wobble for a
 * fixed place in the hero's group, and shoot() counts down and adds the bullets. The last shot
 * releases the gun and hides the count, and throwEmpty() follows after a short delay.
 */
#include "objects/gun.h"

#include "actors/hero.h"
#include "effects/fall.h"
#include "effects/water_wobble.h"
#include "objects/level_objects.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr int idleFrames = 34;
constexpr int firingFrame = 2;
// In the hero's own coordinates.
constexpr Vec2 mountPoint{60, 4};
constexpr double recoilOffset = -30;
constexpr Ms throwDelay = 200ms;
constexpr double throwSpeed = 3;
constexpr double kick = -6;

} // namespace

GunItem::GunItem(LevelObjects& level, const GunEntry& entry)
    : LevelItem(level, entry.at), home(entry.at), shots(entry.shots),
      clip(image->add<Sprite>(library.get(SpriteSetName::gun))), fallClip(image->add<Image>("gun_snake.png")) {
    motion = initWaterWobble(scope, image);
    clip->play("idle");
    clip->setFrame(decoration.integer(1, idleFrames));
    fallClip->visible = false;
    image->rotation = decoration.between(-125, -55);
}

void GunItem::addInko() {
    taken = true;
    motion = {};
    clip->prepare("shoot");
    inko.group->insert(image);
    image->setPosition(mountPoint);
    image->rotation = 0;
    sound_engine.playSound("item_pickup");
    objects.bulletCount.show(shots);
}

void GunItem::shoot(Vec2 target) {
    // The count is lowered before it is tested below, so a gun with 3 shots is given up at the
    // third.
    objects.bulletCount.show(--shots);
    const double direction = getVectorRot(target - inko.image->position());
    objects.bullet.onAdd(inko.image->position(), direction);
    sound_engine.playSound(decoration.oneIn(4) ? "gunShot2" : "gunShot1");

    if (shots > 0) {
        clip->play("shoot");
    } else {
        inko.releaseGun();
        objects.bulletCount.hide();
        // The direction is captured by value, so the throw follows the last shot even if the hero
        // turns in the meantime.
        motion = scope.after(throwDelay, [this, direction] { throwEmpty(direction); });
    }
    clip->setFrame(firingFrame);
    inko.recoil(recoilOffset, 600ms);
}

void GunItem::throwEmpty(double direction) {
    clip->remove();
    fallClip->visible = true;
    engine.stage()->insert(image);
    // On the stage the mount point no longer applies, so its distance of 60 is laid out from the
    // hero along the shot.
    image->setPosition(inko.image->position() + polar(direction, mountPoint.x));
    image->rotation = inko.image->rotation;

    fallAway({.speed = polar(direction, throwSpeed), .yExtraSpeed = kick, .ceiling = -screenHalfH});
}

void GunItem::onDestroy() {
    // A spent gun hid the badge at its last shot and must leave it alone now, since another gun
    // could be using it.
    if (shots > 0) objects.bulletCount.hide();
}

} // namespace inkaroo
