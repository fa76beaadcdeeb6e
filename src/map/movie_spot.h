#pragma once

#include "engine/image.h"
#include "map/select_item.h"

namespace inkaroo {

struct MovieSpotEntry;

// Plays a story movie again.
class MovieSpot : public SelectItem {
public:
    MovieSpot(SelectScreen& screen, const MovieSpotEntry& entry);

    static constexpr std::string_view picture = "movie.png";
    // Its place is this far right of its picture's centre.
    static constexpr double pivotX = 22;

    Vec2 position() const override { return image->position(); }
    double size() const override;
    std::optional<MapBounce> react() override;

private:
    void play();
    void resumeMap();

    std::string file;
    Owned<Image> image;
    Tween tween;
};

} // namespace inkaroo
