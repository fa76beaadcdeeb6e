#pragma once

#include "engine/transform.h"
#include "platform/desktop/clips.h"

#include <SDL_rect.h>
#include <SDL_surface.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace inkaroo {

// Pictures are looked at in cells of this many texels each way.
inline constexpr int cellSize = 32;

// One row of a picture of 32-bit texels.
inline std::span<const Uint32> texelRow(const SDL_Surface& pixels, int y) {
    return {reinterpret_cast<const Uint32*>(static_cast<const std::byte*>(pixels.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pixels.pitch),
            static_cast<std::size_t>(pixels.w)};
}

// A grid of booleans, row after row.
struct Tiles {
    int columns = 0;
    int rows = 0;
    std::vector<bool> set;

    Tiles(int across, int down) : columns(across), rows(down), set(index(0, down)) {}
    bool at(int column, int row) const { return set[index(column, row)]; }
    void mark(int column, int row) { set[index(column, row)] = true; }
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
};

// Rectangles of tiles that do not overlap and together cover those that are set: each row's runs, a run carried on
// downward while the next row has the same.
std::vector<SDL_Rect> coveringRectangles(const Tiles& tiles);

// Where a premultiplied picture is not wholly clear, in cells of its texels. A cell counts as shown when a texel
// within a texel of it is not clear, so that a filtered pixel over the other cells shows nothing.
class ShownCells {
public:
    // None for a picture that is clear nowhere worth leaving out.
    static std::optional<ShownCells> of(const SDL_Surface& pixels);

    // Whether anything shows within that rectangle of texels.
    bool anyWithin(double left, double top, double right, double bottom) const;

private:
    explicit ShownCells(const Tiles& cells);
    std::size_t corner(int column, int row) const;
    int sumAt(int column, int row) const { return sums[corner(column, row)]; }

    int columns;
    int rows;
    // Of the shown cells above and to the left of each corner of the grid.
    std::vector<int> sums;
};

// The whole pixels that a quad touches within the window.
SDL_Rect coveredPixels(const Quad& pixels, Vec2 window);

// The rectangles of a window's pixels, in tiles, outside which a picture shows nothing, for a large one drawn from
// a rectangle of its texels over a quad of pixels; whole where it is best drawn so. Each costs a draw of its own.
Clips clipsWhereShown(const ShownCells& cells, const Rect& texels, const Quad& pixels, Vec2 window);

} // namespace inkaroo
