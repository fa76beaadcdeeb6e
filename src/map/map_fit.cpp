/*
 * Describes each bubble and movie spot of a map as a rectangle and lets `rowFit` find the one size
 * that suits them all. A map with neither passes an empty list.
 */
#include "map/map_fit.h"

#include "map/level_pos.h"
#include "map/movie_spot.h"
#include "util/row_fit.h"

#include <vector>

namespace inkaroo {

double mapItemSize(const Engine& engine, MapType type) {
    const MapLayout& layout = mapLayout(type);
    std::vector<RowPicture> pictures;
    // Left and right are measured from the fixed x, top and bottom are absolute. A picture 100
    // wide with pivot 22 reaches from -72 to 28.
    const auto add = [&](Vec2 at, Vec2 size, double pivotX) {
        pictures.push_back({.fixedX = at.x,
                            .left = -size.x / 2 - pivotX,
                            .right = size.x / 2 - pivotX,
                            .top = at.y - size.y / 2,
                            .bottom = at.y + size.y / 2});
    };
    if (!layout.bubble.empty())
        for (const Vec2 at : layout.posList) add(at, engine.pictures.file(layout.bubble)->size * layout.bubbleScale, 0);
    // Spots not yet on show count too, so the size doesn't change when one appears.
    if (type == MapType::normal)
        for (const MovieSpotEntry& spot : movieSpots())
            add(spot.at, engine.pictures.file(MovieSpot::picture)->size, MovieSpot::pivotX);
    return rowFit(engine, pictures, 0, layout.worldWidth).size;
}

} // namespace inkaroo
