#pragma once

#include <SDL_rect.h>

#include <vector>

namespace inkaroo {

// How many of the rectangles cover each unit of an area, row after row.
inline std::vector<int> timesCovered(const SDL_Rect& area, const std::vector<SDL_Rect>& rectangles) {
    std::vector<int> times(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    for (const SDL_Rect& r : rectangles) {
        SDL_Rect overlap;
        if (!SDL_IntersectRect(&area, &r, &overlap)) continue;
        for (int y = overlap.y; y < overlap.y + overlap.h; ++y)
            for (int x = overlap.x; x < overlap.x + overlap.w; ++x)
                ++times[static_cast<std::size_t>((y - area.y) * area.w + x - area.x)];
    }
    return times;
}

} // namespace inkaroo
