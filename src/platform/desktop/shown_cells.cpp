/*
 * Finds the parts of a window where a large, partly clear picture shows, so that the rest need not
 * be drawn. ShownCells::of scans the texels into a grid of cells and keeps it as running sums,
 * from which anyWithin answers for a rectangle of texels with four lookups. clipsWhereShown lays
 * tiles over the covered pixels, maps each back to texels to ask the cells, and merges the tiles
 * that show into rectangles. While these are too many it doubles the tile, and it falls back to
 * the whole picture where clipping does not pay.
 */
#include "platform/desktop/shown_cells.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace inkaroo {
namespace {

// The share of cells that must be clear: of 100 cells, 80 shown are still worth keeping, 81 are
// not.
constexpr double leftOutAtLeast = 0.2;
// A picture is drawn by tiles only where it covers this many pixels, and they spare enough of them.
constexpr double smallestClipped = 256 * 256;
constexpr int smallestTile = 64;
constexpr int largestTile = 512;

// Cell counts round up, so a picture 100 texels wide has 4 columns, the last only 4 texels wide.
Tiles findShownCells(const SDL_Surface& pixels) {
    Tiles cells{(pixels.w + cellSize - 1) / cellSize, (pixels.h + cellSize - 1) / cellSize};
    for (int y = 0; y < pixels.h; ++y) {
        const std::span row = texelRow(pixels, y);
        // A row on a cell's edge marks both neighbours: y = 32 lies in cell row 1, but top is 31 /
        // 32 = 0 and bottom 33 / 32 = 1.
        const int top = std::max(y - 1, 0) / cellSize;
        const int bottom = std::min((y + 1) / cellSize, cells.rows - 1);
        for (int column = 0; column < cells.columns; ++column) {
            // The cell's texels of this row, and one on either side.
            const auto from = static_cast<std::size_t>(std::max(column * cellSize - 1, 0));
            // The end is exclusive: column 1 looks at texels 31 to 64.
            const auto to = static_cast<std::size_t>(std::min((column + 1) * cellSize + 1, pixels.w));
            if (std::ranges::all_of(row.subspan(from, to - from), [](Uint32 texel) { return texel == 0; })) continue;
            for (int cellRow = top; cellRow <= bottom; ++cellRow) cells.mark(column, cellRow);
        }
    }
    return cells;
}

// Whether any texel of the source that a rectangle of pixels falls on may show.
bool showsUnder(const Rect& pixels, const Transform& texelsToPixels, const Rect& source, const ShownCells& cells) {
    Quad texels = Transform{}.apply(pixels);
    // value() relies on clipsWhereShown having checked that the transform can be undone.
    for (Vec2& corner : texels) corner = texelsToPixels.undo(corner).value();
    // For a turned picture the box is larger than the tile's true outline, so a tile may be kept
    // needlessly but not dropped wrongly.
    const Rect under = boundingBox(texels);
    if (!under.overlaps(source)) return false;
    return cells.anyWithin(std::max(under.x, source.x), std::max(under.y, source.y),
                           std::min(under.right(), source.right()), std::min(under.bottom(), source.bottom()));
}

// The grid starts at the covered area's corner, not the window's, and may reach past its far
// edges: 300 pixels take 5 tiles of 64, which span 320.
Tiles tilesShown(int tile, const SDL_Rect& covered, const Transform& texelsToPixels, const Rect& source,
                 const ShownCells& cells) {
    const auto size = static_cast<double>(tile);
    Tiles shown{(covered.w + tile - 1) / tile, (covered.h + tile - 1) / tile};
    for (int row = 0; row < shown.rows; ++row)
        for (int column = 0; column < shown.columns; ++column)
            if (showsUnder({covered.x + column * size, covered.y + row * size, size, size}, texelsToPixels, source,
                           cells))
                shown.mark(column, row);
    return shown;
}

// Twice as large each way: a tile shows where any of the four it covers did.
Tiles coarser(const Tiles& fine) {
    // Odd counts round up: 5 columns become 3, the last standing for a single fine one.
    Tiles tiles{(fine.columns + 1) / 2, (fine.rows + 1) / 2};
    for (int row = 0; row < fine.rows; ++row)
        for (int column = 0; column < fine.columns; ++column)
            if (fine.at(column, row)) tiles.mark(column / 2, row / 2);
    return tiles;
}

} // namespace

// A quad outside the window gives a width or height of zero or less, which callers must check:
// from 900 to 950 in a window 800 wide, the width is -100.
SDL_Rect coveredPixels(const Quad& pixels, Vec2 window) {
    const Rect drawn = boundingBox(pixels);
    const auto left = static_cast<int>(std::floor(std::max(drawn.x, 0.0)));
    const auto top = static_cast<int>(std::floor(std::max(drawn.y, 0.0)));
    return {left, top, static_cast<int>(std::ceil(std::min(drawn.right(), window.x))) - left,
            static_cast<int>(std::ceil(std::min(drawn.bottom(), window.y))) - top};
}

Clips clipsWhereShown(const ShownCells& cells, const Rect& texels, const Quad& pixels, Vec2 window) {
    const SDL_Rect covered = coveredPixels(pixels, window);
    const double coveredArea = area(covered);
    if (covered.w <= 0 || covered.h <= 0 || coveredArea < smallestClipped) return Clips::whole();
    // Pixels per texel along the quad's edges from corner 0. Corner 2 is not looked at, so the
    // quad is taken for a parallelogram. Texels 100 to 300 drawn over pixels 50 to 450 give a step
    // of 2 and an origin of -150, where texel 0 would fall.
    const Vec2 across = (pixels[1] - pixels[0]) / texels.width;
    const Vec2 down = (pixels[3] - pixels[0]) / texels.height;
    const Transform texelsToPixels{
        .xAxis = across, .yAxis = down, .origin = pixels[0] - across * texels.x - down * texels.y};
    // A quad squeezed to a slanting line still has a large bounding box, but its pixels cannot be
    // mapped back to texels.
    if (!texelsToPixels.undo({})) return Clips::whole();

    Tiles shown = tilesShown(smallestTile, covered, texelsToPixels, texels, cells);
    // The cells are asked once, for the smallest tiles; larger ones are merged from those. The
    // `continue` below goes on to the next size.
    for (int tile = smallestTile; tile <= largestTile; tile *= 2, shown = coarser(shown)) {
        std::vector<SDL_Rect> clips = coveringRectangles(shown);
        if (clips.size() > mostClips) continue;
        double clipped = 0;
        for (SDL_Rect& clip : clips) {
            const SDL_Rect tiles{covered.x + clip.x * tile, covered.y + clip.y * tile, clip.w * tile, clip.h * tile};
            // Trims the tiles that overhang the covered area, so that the sum below counts only
            // pixels that would be drawn.
            SDL_IntersectRect(&tiles, &covered, &clip);
            clipped += area(clip);
        }
        // The first size with few enough rectangles settles it, since larger tiles cover at least
        // as much and could not spare more.
        return sparesEnough(coveredArea, clipped) ? Clips::within(std::move(clips)) : Clips::whole();
    }
    return Clips::whole();
}

std::vector<SDL_Rect> coveringRectangles(const Tiles& tiles) {
    std::vector<SDL_Rect> rectangles;
    // Indices of the rectangles that reach the row before. They are not pointers, because
    // push_back may move the rectangles.
    std::vector<std::size_t> open;
    for (int row = 0; row < tiles.rows; ++row) {
        std::vector<std::size_t> stillOpen;
        for (int column = 0; column < tiles.columns;) {
            if (!tiles.at(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < tiles.columns && tiles.at(column, row)) ++column;
            // Only a run with the same start and width carries a rectangle on. Rows 0110, 0110,
            // 0111 give one of 2 by 2 and, below it, one of 3 by 1.
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return rectangles[index].x == start && rectangles[index].w == column - start;
            });
            if (above != open.end()) {
                ++rectangles[*above].h;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(rectangles.size());
                rectangles.push_back({start, row, column - start, 1});
            }
        }
        open = std::move(stillOpen);
    }
    return rectangles;
}

std::optional<ShownCells> ShownCells::of(const SDL_Surface& pixels) {
    // texelRow reads each texel as a Uint32, so other formats cannot be scanned.
    if (pixels.format->BytesPerPixel != sizeof(Uint32)) return std::nullopt;
    const Tiles cells = findShownCells(pixels);
    const auto shown = std::ranges::count(cells.set, true);
    if (static_cast<double>(shown) > (1 - leftOutAtLeast) * static_cast<double>(cells.set.size())) return std::nullopt;
    return ShownCells{cells};
}

// There is one more corner than cells each way: 3 by 2 cells need 4 * 3 = 12 sums. The first row
// and column stay 0, which spares the edges a special case. `columns` must be declared before
// `sums`, as corner() reads it here.
ShownCells::ShownCells(const Tiles& cells) : columns(cells.columns), rows(cells.rows), sums(corner(columns, rows) + 1) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            sums[corner(column + 1, row + 1)] = static_cast<int>(cells.at(column, row)) + sumAt(column, row + 1) +
                                                sumAt(column + 1, row) - sumAt(column, row);
}

std::size_t ShownCells::corner(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns + 1) + static_cast<std::size_t>(column);
}

// Both ends count, so a right edge at texel 64 takes in column 2 as well; that errs towards
// showing. Clamping keeps rectangles that reach past the picture within the table.
bool ShownCells::anyWithin(double left, double top, double right, double bottom) const {
    const auto cell = [](double texel, int count) {
        return std::clamp(static_cast<int>(std::floor(texel / cellSize)), 0, count - 1);
    };
    const int firstColumn = cell(left, columns);
    const int firstRow = cell(top, rows);
    const int lastColumn = cell(right, columns);
    const int lastRow = cell(bottom, rows);
    return sumAt(lastColumn + 1, lastRow + 1) - sumAt(firstColumn, lastRow + 1) - sumAt(lastColumn + 1, firstRow) +
               sumAt(firstColumn, firstRow) >
           0;
}

} // namespace inkaroo
