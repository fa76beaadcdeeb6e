/*
 * Takes a key from wobbling in the water, to riding in the hero's group, to a spinning fall.
 * KeyKind queues each key picked up and releases the oldest first. Its queue holds bare pointers
 * to spent items, so a key must leave it before the item is removed.
 */
#include "objects/key.h"

#include "actors/hero.h"
#include "effects/fall.h"
#include "effects/water_wobble.h"
#include "frame/holders.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr int lyingFrame = 1;
constexpr int carriedFrame = 2;
// In the hero's own coordinates.
constexpr Vec2 carryPoint{50, 0};
constexpr double kick = -8;

} // namespace

KeyItem::KeyItem(LevelObjects& level, const KeyEntry& entry)
    : LevelItem(level, entry.at), clip(image->add<Sprite>(library.get(SpriteSetName::key))) {
    motion = initWaterWobble(scope, image);
}

void KeyItem::addToInko() {
    // Stops the wobble, which would otherwise keep moving the image away from the carry point.
    motion = {};
    clip->setFrame(carriedFrame);
    inko.image->insert(image);
    image->setPosition(carryPoint);
    sound_engine.playSound("item_pickup");
}

// It shoots on through the door with the hero's speed.
void KeyItem::initFall() {
    clip->setFrame(lyingFrame);
    holders.inkoHolder->insert(image);
    // Back in the layer, the carry point no longer means a place beside the hero, so the key takes
    // the hero's own position and rotation.
    image->setPosition(inko.image->position());
    image->rotation = inko.image->rotation;
    scope.tween(image, {.rotation = 720}, {2500ms}).detach();
    fallAway({inko.velocity(), kick});
    sound_engine.playSound("gateOpen");
}

void KeyKind::addKey(KeyItem& item) {
    spend(item);
    keyList.push_back(&item);
    item.addToInko();
}

void KeyKind::useKey() {
    // Check carried() first: front() on an empty deque is undefined.
    keyList.front()->initFall();
    keyList.pop_front();
}

void KeyKind::destroy() {
    keyList.clear();
    Kind::destroy();
}

} // namespace inkaroo
