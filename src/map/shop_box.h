#pragma once

#include "engine/image.h"
#include "frame/map_type.h"
#include "map/select_item.h"

namespace inkaroo {

// One of the four boxes in the shop's entrance, each the way into a room.
class ShopBox : public SelectItem {
public:
    ShopBox(SelectScreen& screen, int number, Vec2 at);

    Vec2 position() const override { return image->position(); }
    double size() const override { return drawnSize; }
    std::optional<MapBounce> react() override;

private:
    double drawnSize = 1;
    MapType room;
    Owned<Image> image;
    Tween tween;
    // Its flight to its place, and then its bobbing.
    TaskHandle drift;
};

} // namespace inkaroo
