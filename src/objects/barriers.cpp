/*
 * Places the picture of a wall or a door by one end of the bar and gives a matching box, 30 thick
 * and centred on the item's height. A wall reaches left from its position and a door right.
 */
#include "objects/barriers.h"

#include "actors/hero.h"
#include "objects/level_objects.h"

namespace inkaroo {
namespace {

constexpr double wallLength = 650;
constexpr double doorLength = 134;
constexpr double thickness = 30;

} // namespace

WallItem::WallItem(LevelObjects& level, const WallEntry& entry, bool hot) : LevelItem(level, entry.at) {
    image->add<Image>(hot ? "wall_hot.png" : "wall.png")->setAnchor(anchor::right);
}

Rect WallItem::box() const {
    // At (700, 300) the wall covers x from 50 to 700 and y from 285 to 315.
    return {image->x - wallLength, image->y - thickness / 2, wallLength, thickness};
}

DoorItem::DoorItem(LevelObjects& level, const DoorEntry& entry)
    : LevelItem(level, entry.at), particleList(particle_methods.lockAndChains()) {
    // The chains reach past the gap that they close, and the lock hangs below it.
    const Ref<Image> picture = image->add<Image>("door.png");
    picture->setAnchor(anchor::left);
    picture->pivot += {32, -22};
}

Rect DoorItem::box() const {
    return {image->x, image->y - thickness / 2, doorLength, thickness};
}

void DoorItem::breakDoor() {
    // The falling pieces start from the door's position, so this comes before destroy().
    particle_methods.initFall(particleList, image->position(), inko.velocity());
    destroy();
}

} // namespace inkaroo
