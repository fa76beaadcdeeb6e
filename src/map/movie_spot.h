#pragma once

#include "engine/image.h"
#include "map/select_item.h"

namespace inkaroo {

struct MovieSpotEntry;

// Plays a story movie again.
class MovieSpot : public SelectItem {
public:
    MovieSpot(SelectScreen& screen, const MovieSpotEntry& entry);

    Vec2 position() const override { return image->position(); }
    std::optional<MapBounce> react() override;

private:
    void play();
    void resumeMap();

    std::string file;
    Owned<Image> image;
    Tween tween;
};

} // namespace inkaroo
