#include "platform/desktop/clips.h"

namespace inkaroo {

double area(const std::vector<SDL_Rect>& rectangles) {
    double pixels = 0;
    for (const SDL_Rect& r : rectangles) pixels += area(r);
    return pixels;
}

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
    if (overlaps.size() <= mostClips) return within(std::move(overlaps));
    // Either alone paints all that both let it, and each pixel as it would whole: the one that paints less will do.
    return area(*only) <= area(*other.only) ? *this : other;
}

} // namespace inkaroo
