/*
 * Carries a shot from the muzzle to a robot fish or past the edge of the screen: the constructor
 * fixes the velocity, and move() then runs each frame until the bullet destroys itself.
 */
#include "objects/bullet.h"

#include "objects/level_objects.h"

namespace inkaroo {
namespace {

constexpr double bulletSpeed = 15;
constexpr double muzzleDistance = 100;
constexpr double bulletScale = 1.2;
constexpr double screenBuffer = 10;
constexpr Rect range{-screenBuffer, -screenBuffer, screenW + 2 * screenBuffer, screenH + 2 * screenBuffer};

} // namespace

BulletItem::BulletItem(LevelObjects& level, Vec2 shooter, double direction)
    : LevelItem(level, shooter + polar(direction, muzzleDistance)), speed(polar(direction, bulletSpeed)) {
    image->add<Image>("bullet.png")->pivot = {12, 3};
    image->rotation = direction;
    motion = scope.eachFrame([this] { move(); });
}

void BulletItem::move() {
    image->moveBy(speed);
    image->xScale = bulletScale * decoration.sign();
    image->yScale = bulletScale * decoration.sign();
    image->alpha = decoration.between(0.2, 0.9);
    if (!range.contains(image->position())) return destroy();

    for (const auto& robot : objects.fish_robot.itemList) {
        // A step of 15 is well under the hit radius of 35, so the bullet cannot jump over a fish
        // that lies in its path.
        if (getDist(robot->image->position() - image->position()) > RobotFishItem::halfW) continue;
        scatterStars(decoration.integer(11, 30), image->position(), 100, image->parent());
        robot->bulletHit(speed);
        return destroy();
    }
}

} // namespace inkaroo
