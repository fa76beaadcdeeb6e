#include "platform/desktop/opaque_texels.h"

#include "platform/desktop/occluders.h"
#include "platform/desktop/shown_cells.h"

#include <algorithm>
#include <span>

namespace inkaroo {
namespace {

// In texels, which a picture drawn at its size shows a pixel each at either density.
constexpr int smallestSide = smallestHidingSide;

class Opacity {
public:
    explicit Opacity(const SDL_Surface& surface) : pixels(surface), alpha(surface.format->Amask) {}

    bool at(int x, int y) const { return (texelRow(pixels, y)[static_cast<std::size_t>(x)] & alpha) == alpha; }

    bool row(int y, int from, int to) const {
        return std::ranges::all_of(
            texelRow(pixels, y).subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
            [this](Uint32 texel) { return (texel & alpha) == alpha; });
    }

    bool column(int x, int from, int to) const {
        for (int y = from; y < to; ++y)
            if (!at(x, y)) return false;
        return true;
    }

    // The cells with a texel that is not wholly opaque; a cell already found so is not looked at again.
    Tiles seeThroughCells() const {
        Tiles cells{(pixels.w + cellSize - 1) / cellSize, (pixels.h + cellSize - 1) / cellSize};
        for (int y = 0; y < pixels.h; ++y) {
            const int cellRow = y / cellSize;
            for (int column = 0; column < cells.columns; ++column)
                if (!cells.at(column, cellRow) &&
                    !row(y, column * cellSize, std::min((column + 1) * cellSize, pixels.w)))
                    cells.mark(column, cellRow);
        }
        return cells;
    }

private:
    const SDL_Surface& pixels;
    Uint32 alpha;
};

// Over each row, the heights of the runs of unmarked tiles ending there in each column, as a histogram whose largest
// rectangle is found with a stack of rising bars.
SDL_Rect largestUnmarked(const Tiles& tiles) {
    SDL_Rect best{};
    std::vector<int> heights(static_cast<std::size_t>(tiles.columns) + 1);
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            int& height = heights[static_cast<std::size_t>(column)];
            height = tiles.at(column, row) ? 0 : height + 1;
        }
        std::vector<int> rising;
        for (int column = 0; column <= tiles.columns; ++column) {
            const int height = heights[static_cast<std::size_t>(column)];
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int tallest = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tallest * (column - left) > best.w * best.h)
                    best = {left, row - tallest + 1, column - left, tallest};
            }
            rising.push_back(column);
        }
    }
    return best;
}

// Out from whole cells, a line of texels at a time while the line is opaque.
SDL_Rect widened(SDL_Rect area, const Opacity& opacity, int width, int height) {
    while (area.x > 0 && opacity.column(area.x - 1, area.y, area.y + area.h)) --area.x, ++area.w;
    while (area.x + area.w < width && opacity.column(area.x + area.w, area.y, area.y + area.h)) ++area.w;
    while (area.y > 0 && opacity.row(area.y - 1, area.x, area.x + area.w)) --area.y, ++area.h;
    while (area.y + area.h < height && opacity.row(area.y + area.h, area.x, area.x + area.w)) ++area.h;
    return area;
}

} // namespace

std::optional<SDL_Rect> largestOpaqueTexels(const SDL_Surface& pixels) {
    if (pixels.w < smallestSide || pixels.h < smallestSide) return std::nullopt;
    if (pixels.format->BytesPerPixel != sizeof(Uint32) || pixels.format->Amask == 0) return std::nullopt;
    const Opacity opacity{pixels};
    const SDL_Rect cells = largestUnmarked(opacity.seeThroughCells());
    if (cells.w * cellSize < smallestSide || cells.h * cellSize < smallestSide) return std::nullopt;
    const SDL_Rect whole{cells.x * cellSize, cells.y * cellSize,
                         std::min(cells.w * cellSize, pixels.w - cells.x * cellSize),
                         std::min(cells.h * cellSize, pixels.h - cells.y * cellSize)};
    return widened(whole, opacity, pixels.w, pixels.h);
}

} // namespace inkaroo
