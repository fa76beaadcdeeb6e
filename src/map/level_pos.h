#pragma once

#include "engine/geometry.h"
#include "frame/constants.h"
#include "frame/map_type.h"

#include <span>
#include <string_view>

namespace inkaroo {

struct MapLayout {
    // Item n stands at entry n - 1.
    std::span<const Vec2> posList;
    // How near a tap has to be to mean an item, and the hero to touch it.
    double hitRadius = 0;
    double worldWidth = screenW;
    // Nothing is built from here on. On the "normal" map the opened levels move it.
    double scrollLimit = screenW;
    // The share of the camera's movement by which the background lags.
    double parallax = 0;
    // What stands at each place, and at what scale, where it is the same at every place.
    std::string_view bubble;
    double bubbleScale = 1;

    bool scrolls() const { return worldWidth > screenW; }
};

const MapLayout& mapLayout(MapType type);

struct MovieSpotEntry {
    // The file's name without its ending, which is also its save key.
    std::string_view movie;
    Vec2 at;
    bool alwaysShown = false;
};

// On the "normal" map.
std::span<const MovieSpotEntry> movieSpots();

} // namespace inkaroo
