#pragma once

#include "services/game_object.h"

#include <vector>

namespace inkaroo {

struct MapLayout;

// Follows the hero sideways across a wide map, and keeps the badges of what lies out of view at the screen's edge.
class MapCamera : public GameObject {
public:
    // The view stops this far short of the scroll limit.
    static constexpr double limitMargin = 100;

    MapCamera(const Context& context, const MapLayout& map, Ref<Node> heroImage);

    // Does nothing on a map that fits the screen.
    void start();
    void stop() { following = {}; }

    // The badge's present x is its place on the map.
    void pin(const Ref<Node>& badge) { badgeList.push_back({.image = badge, .oldX = badge->x}); }

    double scrollLimit;
    // In every frame in which it follows, with how far the camera's layer has moved.
    Signal<double> followed;

private:
    struct PinnedBadge {
        Ref<Node> image;
        double oldX = 0;
        bool dragged = false;
    };

    void follow();
    void dragBadges();

    const MapLayout& layout;
    Ref<Node> hero;
    std::vector<PinnedBadge> badgeList;
    Subscription following;
};

} // namespace inkaroo
