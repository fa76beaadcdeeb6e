#pragma once

#include "engine/geometry.h"

#include <string>
#include <vector>

namespace inkaroo {

// A picture file and the rectangles that are cut from it, in pixels.
struct Sheet {
    std::string file;
    Vec2 size;
    std::vector<Rect> frames;

    // Frames are numbered from 1, as an animator counts them.
    const Rect& frame(int number) const { return frames.at(static_cast<std::size_t>(number - 1)); }
};

} // namespace inkaroo
