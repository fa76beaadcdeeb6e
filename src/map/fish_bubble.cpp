/*
 * Swings a bubble with a fish about a target by changing its speed a little each frame, on each
 * axis, towards the target. The frame subscription is also the state: whole() holds while it
 * exists, and pop() drops it. The hero pops the bubble by coming nearer than the group's width,
 * and the fish then returns to near its start.
 */
#include "map/fish_bubble.h"

#include "actors/hero.h"
#include "effects/background_fx.h"
#include "frame/holders.h"
#include "map/map_links.h"
#include "services/sound_engine.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double acceleration = 0.1;
constexpr double topSpeed = 2;

// The push never fades near the target, so the fish overshoots and turns back. At top speed it
// needs about 20 frames past the target to come to a halt.
double steer(double speed, double at, double target) {
    return std::clamp(speed + (at > target ? -acceleration : acceleration), -topSpeed, topSpeed);
}

} // namespace

FishBubble::FishBubble(const Context& context, const MapLinks& neighbours, Vec2 swingAbout)
    : GameObject(context), links(neighbours), group(holders.fxHolder->make<Group>()), target(swingAbout) {
    const bool fromRight = target.x > screenHalfW;
    group->add<Image>("robot_realfish1.png")->ratioScale(fromRight ? -1 : 1, 1);
    bubble = group->add<Image>("bubble_toxic.png");
    bubble->setScale(0.7);

    const double halfWidth = bubble->contentBounds().width / 2;
    // Half the bubble's width beyond the edge, so that it starts just out of sight.
    start = {fromRight ? screenW + halfWidth : -halfWidth, target.y + rules.between(-40, 40)};
    group->setPosition(start);
    swinging = scope.eachFrame([this] { swing(); });
}

void FishBubble::swing() {
    speed = {steer(speed.x, group->x, target.x), steer(speed.y, group->y, target.y)};
    group->moveBy(speed);
    if (getDist(links.inko.image->position() - position()) < group->contentBounds().width) pop();
}

void FishBubble::pop() {
    // Dropped first, so that swing() neither pops the bubble again nor steers against the tween
    // back.
    swinging = {};
    sound_engine.playSound("plop");
    scope.after(200ms, [this] { sound_engine.playSound("item_pickup"); }).detach();
    scope.tween(bubble, {.scale = 2, .alpha = 0}, {150ms}).detach();
    scope.tween(group, {.position = start + Vec2{0, decoration.between(-30, 30)}}, {400ms, Ease::inQuad}).detach();
    links.background_fx.showBubbleCloud(position(), 16, 40, holders.loaderHolder);
    popped.emit();
}

} // namespace inkaroo
