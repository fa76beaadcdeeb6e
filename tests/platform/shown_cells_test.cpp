/*
 * Checks how the visible parts of a picture are found and how a grid of tiles is turned into
 * rectangles. The `ShownCells` tests paint texels on a clear surface and ask which areas show
 * anything; the last test marks tiles from a drawn pattern and counts how often the rectangles
 * cover each.
 */
#include "platform/desktop/shown_cells.h"

#include "platform/desktop/picture_files.h"
#include "platform/times_covered.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

constexpr int side = 256;
constexpr Uint32 clear = 0;
// An alpha of 1 in 255, the least that is not clear: even this must count as showing.
constexpr Uint32 faint = 0x01010101;

Surface clearSurface() {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(surface.get(), nullptr, clear);
    return surface;
}

// The pitch is in bytes and a texel takes four, hence the division. Nothing checks the bounds, so
// x and y must lie within the surface.
void set(const Surface& surface, int x, int y, Uint32 value = faint) {
    static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = value;
}

TEST(ShownCells, FindWhatShowsWithAMarginOfATexelAndNothingBeyond) {
    const Surface surface = clearSurface();
    set(surface, 100, 100);
    // The last texel of one cell, which a filtered pixel over the next may reach.
    set(surface, 31, 200);
    const auto cells = ShownCells::of(*surface);
    ASSERT_TRUE(cells);
    // Both corners belong to the area asked about: 96 to 127 is the span of 32 that holds texel
    // 100.
    EXPECT_TRUE(cells->anyWithin(96, 96, 127, 127));
    EXPECT_TRUE(cells->anyWithin(32, 192, 63, 223)) << "the cell beside the texel";
    EXPECT_FALSE(cells->anyWithin(64, 192, 95, 223));
    EXPECT_FALSE(cells->anyWithin(128, 0, 255, 95));
    EXPECT_TRUE(cells->anyWithin(0, 0, 255, 255));
}

TEST(ShownCells, LeaveOutNothingWhereLittleIsClear) {
    const Surface opaque = clearSurface();
    SDL_FillRect(opaque.get(), nullptr, faint);
    EXPECT_FALSE(ShownCells::of(*opaque));

    const Surface mostly = clearSurface();
    // 256 * 9 / 10 gives 230 rows, so 26 stay clear: fewer than the 32 of the spans asked about
    // above.
    const SDL_Rect ninetenths{0, 0, side, side * 9 / 10};
    SDL_FillRect(mostly.get(), &ninetenths, faint);
    EXPECT_FALSE(ShownCells::of(*mostly));
}

TEST(CoveringRectangles, CoverEachSetTileOnceAndNoOther) {
    // clang-format off
    const std::vector<std::string> pattern{
        "##..##",
        "##..##",
        ".####.",
        "......",
        "#....#",
    };
    // clang-format on
    Tiles tiles{6, 5};
    for (int row = 0; row < tiles.rows; ++row)
        for (int column = 0; column < tiles.columns; ++column)
            if (pattern[row][column] == '#') tiles.mark(column, row);
    const std::vector<SDL_Rect> rectangles = coveringRectangles(tiles);
    const std::vector<int> covered = timesCovered({0, 0, tiles.columns, tiles.rows}, rectangles);
    for (std::size_t tile = 0; tile < covered.size(); ++tile) EXPECT_EQ(covered[tile], tiles.set[tile] ? 1 : 0) << tile;
    // Two for the upper pair of rows, one for the third and two for the last. One for each run in
    // each row would make seven.
    EXPECT_EQ(rectangles.size(), 5) << "the runs of two rows are carried down as one";
}

} // namespace
} // namespace inkaroo
