#pragma once

#include "engine/geometry.h"
#include "engine/roster.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace inkaroo {

// The hit tests of the collision pass. An item lies where its `image` does.

// Offsets from a position. The edges count as inside.
struct HitBox {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};

using Probes = std::initializer_list<Vec2>;

// Whether any probe lies in the box about that position.
inline bool checkAreaCollision(Vec2 position, Probes probes, const HitBox& box) {
    return std::any_of(probes.begin(), probes.end(), [&](Vec2 probe) {
        return probe.x >= position.x + box.xMin && probe.x <= position.x + box.xMax &&
               probe.y >= position.y + box.yMin && probe.y <= position.y + box.yMax;
    });
}

// The first item in whose box a probe lies, or null. An item that has a `hitBox` of its own uses that.
template <class Item>
Item* checkAreaCollision(const Roster<Item>& list, Probes probes, HitBox box = {}) {
    for (const auto& item : list) {
        if constexpr (requires { item->hitBox; }) box = item->hitBox;
        if (checkAreaCollision(item->image->position(), probes, box)) return item.get();
    }
    return nullptr;
}

// A probe and how far it reaches.
struct Reach {
    Vec2 from;
    double radius = 0;
};

using Reaches = std::initializer_list<Reach>;

// How far an offset reaches from the centre of a round target that keeps its proportions, in the target's units up
// and down. Such a target is drawn `widening` times as wide in content units as it is tall, so what counts as within a
// radius of it is a circle on the screen however the screen stretches the content.
inline double roundDistance(Vec2 offset, double widening) {
    return getDist({offset.x / widening, offset.y});
}

// Whether the point is nearer than the radius.
inline bool checkDistCollision(Vec2 point, const Reach& reach) {
    return getDist(point - reach.from) < reach.radius;
}

// Calls `hit` once for each item within any reach, its rim included. The calls follow the scan, so they may remove
// items. Answers whether there was one.
template <class Item, class Reaction>
bool checkDistCollision(const Roster<Item>& list, Reaches reaches, Reaction hit) {
    std::vector<Item*> found;
    for (const auto& item : list) {
        const Vec2 position = item->image->position();
        const auto reached = [&](const Reach& reach) { return getDist(position - reach.from) <= reach.radius; };
        if (std::any_of(reaches.begin(), reaches.end(), reached)) found.push_back(item.get());
    }
    for (Item* item : found) hit(*item);
    return !found.empty();
}

} // namespace inkaroo
