#include "platform/desktop/occluders.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace inkaroo {
namespace {

// Fewer pixels than this are not worth the draws a cut splits into, and a smaller rectangle could spare no more.
constexpr double smallestSpared = static_cast<double>(smallestHidingSide) * smallestHidingSide;
constexpr std::size_t mostHiding = 8;
constexpr std::size_t mostPieces = 8;
// A filtered pixel mixes the texels within half a texel of where it falls.
constexpr double filterReach = 0.5;
// Kept clear of the edges, for the rounding of the renderer's positions and texture coordinates.
constexpr double safetyPixels = 1;

// What is left of a rectangle around a hole: the bands above and below, and the pieces either side.
void cutAround(const SDL_Rect& piece, const SDL_Rect& hole, std::vector<SDL_Rect>& into) {
    SDL_Rect overlap;
    if (!SDL_IntersectRect(&piece, &hole, &overlap)) {
        into.push_back(piece);
        return;
    }
    const int right = piece.x + piece.w;
    const int bottom = piece.y + piece.h;
    const int overlapRight = overlap.x + overlap.w;
    const int overlapBottom = overlap.y + overlap.h;
    const std::array<SDL_Rect, 4> around{{
        {piece.x, piece.y, piece.w, overlap.y - piece.y},
        {piece.x, overlapBottom, piece.w, bottom - overlapBottom},
        {piece.x, overlap.y, overlap.x - piece.x, overlap.h},
        {overlapRight, overlap.y, right - overlapRight, overlap.h},
    }};
    for (const SDL_Rect& part : around)
        if (part.w > 0 && part.h > 0) into.push_back(part);
}

// The first and last whole pixels along one axis whose centres fall where both texels a filter mixes are within
// [texelFrom, texelTo), for a quad edge from `from` to `to` drawn from `sourceSize` texels starting at `sourceFrom`.
std::pair<int, int> pixelsWithin(double from, double to, double sourceFrom, double sourceSize, double texelFrom,
                                 double texelTo, double limit) {
    if (texelTo - texelFrom <= 2 * filterReach) return {0, -1};
    const auto at = [&](double texel) { return from + (texel - sourceFrom) / sourceSize * (to - from); };
    const double a = at(texelFrom + filterReach);
    const double b = at(texelTo - filterReach);
    const double low = std::min(a, b) + safetyPixels;
    const double high = std::max(a, b) - safetyPixels;
    return {static_cast<int>(std::max(std::ceil(low - 0.5), 0.0)),
            static_cast<int>(std::min(std::floor(high - 0.5), limit - 1))};
}

} // namespace

void Occluders::add(const SDL_Rect& hidden) {
    if (area(hidden) >= smallestSpared && hiding.size() < mostHiding) hiding.push_back(hidden);
}

Clips Occluders::shownOf(const SDL_Rect& drawn) const {
    std::vector<SDL_Rect> pieces{drawn};
    for (const SDL_Rect& hole : hiding) {
        if (!SDL_HasIntersection(&drawn, &hole)) continue;
        std::vector<SDL_Rect> left;
        for (const SDL_Rect& piece : pieces) cutAround(piece, hole, left);
        if (left.size() > mostPieces) return Clips::whole();
        pieces = std::move(left);
    }
    const double shown = area(pieces);
    if (!pieces.empty() && (!sparesEnough(area(drawn), shown) || area(drawn) - shown < smallestSpared))
        return Clips::whole();
    return Clips::within(std::move(pieces));
}

std::optional<SDL_Rect> pixelsHidden(const SDL_Rect& opaque, const Rect& source, const Quad& pixels, Vec2 window) {
    if (!upright(pixels) || source.width <= 0 || source.height <= 0) return std::nullopt;
    const double left = std::max<double>(opaque.x, source.x);
    const double right = std::min<double>(opaque.x + opaque.w, source.right());
    const double top = std::max<double>(opaque.y, source.y);
    const double bottom = std::min<double>(opaque.y + opaque.h, source.bottom());
    const auto [firstColumn, lastColumn] =
        pixelsWithin(pixels[0].x, pixels[1].x, source.x, source.width, left, right, window.x);
    const auto [firstRow, lastRow] =
        pixelsWithin(pixels[0].y, pixels[3].y, source.y, source.height, top, bottom, window.y);
    if (lastColumn < firstColumn || lastRow < firstRow) return std::nullopt;
    return SDL_Rect{firstColumn, firstRow, lastColumn - firstColumn + 1, lastRow - firstRow + 1};
}

} // namespace inkaroo
