#include "platform/desktop/clips.h"

#include "platform/times_covered.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

constexpr SDL_Rect window{0, 0, 480, 480};

// Stripes half a step wide, one every step along one axis, across the window.
std::vector<SDL_Rect> stripes(int count, int step, bool across) {
    std::vector<SDL_Rect> rectangles;
    for (int i = 0; i < count; ++i)
        rectangles.push_back(across ? SDL_Rect{i * step, 0, step / 2, window.h}
                                    : SDL_Rect{0, i * step, window.w, step / 2});
    return rectangles;
}

// Each pixel where both let a draw paint is painted once, and none where neither does; where their overlaps fit the
// cap, none where only one does either. Twelve tiles under a cut into eight pieces overlap in 96 rectangles.
TEST(Clips, MeetWhereBothLetADrawPaintInNoMoreThanTheCap) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> tiles;
        std::vector<SDL_Rect> pieces;
        bool exact;
    };
    const std::vector<Case> cases{
        {"a few", stripes(3, 160, true), stripes(2, 240, false), true},
        {"twelve tiles under eight pieces", stripes(mostClips, 40, true), stripes(8, 60, false), false},
    };
    for (const Case& row : cases) {
        const Clips met = Clips::within(row.tiles).meet(Clips::within(row.pieces));
        EXPECT_LE(met.rectangles().size(), mostClips) << row.name;
        const std::vector<int> tiles = timesCovered(window, row.tiles);
        const std::vector<int> pieces = timesCovered(window, row.pieces);
        const std::vector<int> painted = timesCovered(window, met.rectangles());
        int misplaced = 0;
        for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) {
            const bool both = tiles[pixel] > 0 && pieces[pixel] > 0;
            const bool either = tiles[pixel] > 0 || pieces[pixel] > 0;
            misplaced += both ? painted[pixel] != 1 : painted[pixel] > (either && !row.exact ? 1 : 0);
        }
        EXPECT_EQ(misplaced, 0) << row.name;
    }
}

} // namespace
} // namespace inkaroo
