/*
 * Moves the camera's layer in each frame so that the hero stays in the middle, as far as the ends
 * of the map allow. The background is shifted by its share of the same step, listeners get the
 * step, and badges are then clamped to the new view.
 */
#include "map/map_camera.h"

#include "frame/holders.h"
#include "map/level_pos.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double followFromX = screenHalfW - 50;
constexpr double badgeInset = 35;
constexpr double draggedAlpha = 0.6;

} // namespace

MapCamera::MapCamera(const Context& context, const MapLayout& map, Ref<Node> heroImage)
    : GameObject(context), scrollLimit(map.scrollLimit), layout(map), hero(std::move(heroImage)) {}

void MapCamera::start() {
    if (layout.scrolls()) following = scope.eachFrame([this] { follow(); });
}

void MapCamera::follow() {
    // Following begins 50 before the middle, so a hero swimming left lets the clamp bring the view
    // fully back before it pauses.
    if (hero->x < followFromX) return;

    // Worked out anew in each frame, since `scrollLimit` can change while the map is up.
    const double rightEnd = std::min(layout.worldWidth, scrollLimit - limitMargin);
    const double centre = std::clamp(hero->x, screenHalfW, rightEnd - screenHalfW);
    // New x less old x: going from centre 400 to 410 gives -410 + 400 = -10.
    const double step = -centre - std::exchange(holders.camHolder->x, -centre);
    holders.backgroundHolder->x -= layout.parallax * step;
    followed.emit(step);
    dragBadges();
}

void MapCamera::dragBadges() {
    const double left = -holders.cameraOffset();
    for (PinnedBadge& badge : badgeList) {
        const double x = std::clamp(badge.oldX, left + badgeInset, left + screenW - badgeInset);
        const bool dragged = x != badge.oldX;
        // The second condition puts a badge back on its own x in the frame in which it comes into
        // view again.
        if (dragged || badge.dragged) badge.image->x = x;
        if (dragged != badge.dragged) badge.image->alpha = dragged ? draggedAlpha : 1;
        badge.dragged = dragged;
    }
}

} // namespace inkaroo
