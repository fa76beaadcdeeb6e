#include "platform/desktop/clips.h"

namespace inkaroo {

const std::vector<SDL_Rect>& Clips::rectangles() const {
    static const std::vector<SDL_Rect> none;
    return only ? *only : none;
}

Clips Clips::meet(const Clips& other) const {
    if (!only) return other;
    if (!other.only) return *this;
    std::vector<SDL_Rect> overlaps;
    for (const SDL_Rect& a : *only)
        for (const SDL_Rect& b : *other.only)
            if (SDL_Rect overlap; SDL_IntersectRect(&a, &b, &overlap)) overlaps.push_back(overlap);
    return within(std::move(overlaps));
}

} // namespace inkaroo
