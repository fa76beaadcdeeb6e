/*
 * Draws goods in a shop room as a picture inside a bubble, each moved by a tween of its own. Both
 * spring in at the start, wobble now and then, and the bubble springs again at a touch. What a
 * touch does is left to the subclass through `use`.
 */
#include "map/room_item.h"

#include "frame/holders.h"
#include "map/select_screen.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {

RoomItem::RoomItem(SelectScreen& screen, const std::string& key, Vec2 at, double bubbleSize)
    : SelectItem(screen), image(holders.fxUnderInkoHolder->make<Image>(key + ".png", at)),
      bubble(holders.fxUnderInkoHolder->make<Image>("empty_bubble.png", at)), bubbleScale(bubbleSize) {
    // Both tweens get the same random extra, so the bubble settles 800ms before its picture: 700 +
    // 1100 against 1100 + 1500.
    const Ms extra{decoration.between(0, 1000)};
    spinImage(0.01, 1500ms + extra, 1100ms);
    bubble->rotation = decoration.between(0, 540);
    springBubble(0.01, 1100ms + extra, 700ms);
}

double RoomItem::size() const {
    return map.itemSize;
}

std::optional<MapBounce> RoomItem::react() {
    springBubble(1.6, 1100ms);
    map.wobbleAfter(6000ms);
    const bool bounces = use();
    sound_engine.playSound("cartoonJump");
    // When `use` returns false the hero gets no bounce.
    return bounces ? std::optional{MapBounce::bump} : std::nullopt;
}

void RoomItem::wobble() {
    // A picture still spinning is left to finish, while the bubble is restarted each time.
    if (!tween) spinImage(0.7, Ms{decoration.between(1500, 2500)});
    springBubble(1.2, Ms{decoration.between(1100, 2100)});
}

void RoomItem::spinImage(double fromScale, Ms time, Ms delay) {
    // The starting pose is set at once, not after the delay, or the picture would stand at full
    // size until its tween begins.
    ratioPose(engine, {.scale = fromScale, .rotation = decoration.between(0, 540)}, map.itemSize).applyTo(*image);
    tween = scope.tween(image, ratioPose(engine, {.scale = 1, .rotation = 0}, map.itemSize),
                        {time, Ease::easeOutElastic, delay});
}

void RoomItem::springBubble(double fromScale, Ms time, Ms delay) {
    // Scales are shares of the map's item size: from 1.6 at item size 0.5 the bubble starts at
    // 0.8.
    bubble->ratioScale(fromScale * map.itemSize, fromScale * map.itemSize);
    bubbleTween = scope.tween(bubble, ratioPose(engine, {.scale = bubbleScale, .rotation = 0}, map.itemSize),
                              {time, Ease::easeOutElastic, delay});
}

} // namespace inkaroo
