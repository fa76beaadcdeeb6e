/*
 * Checks the geometry of the sprite sheets without opening a picture. Small cases pin down the
 * number runs and the row wrapping from which frames are built; the remaining tests go over
 * finished sheets, looking at frame positions, bounds, overlaps and the number of font characters.
 */
#include "sheets/sheets.h"

#include "sheets/font_sheets.h"
#include "sheets/layout.h"

#include <gmock/gmock.h>

#include <map>

namespace inkaroo {
namespace {

using testing::ElementsAre;

// The comparisons are strict, so frames that merely touch do not overlap: one ending at x = 64 and
// one starting there are apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(GetList, CountsEitherWayAndAppendsASecondRun) {
    EXPECT_THAT(getList(5, 5), ElementsAre(5));
    EXPECT_THAT(getList(3, 1), ElementsAre(3, 2, 1));
    // The second pair is a run of its own: 1 to 4 is followed by 3 to 2, counting down.
    EXPECT_THAT(getList(1, 4, 3, 2), ElementsAre(1, 2, 3, 4, 3, 2));
}

TEST(SheetLayout, WrapsToTheLeftEdgeWhereverTheFirstRowBegan) {
    // The first frame fills x = 64 to 128, the full width, so the next one drops to y = 10 + 20 =
    // 30 and starts at x = 0 instead of 64.
    const Sheet sheet = SheetLayout("a.png", {128, 128}).moveTo({64, 10}).add(3, {64, 20}).sheet();
    EXPECT_THAT(sheet.frames, ElementsAre(Rect{64, 10, 64, 20}, Rect{0, 30, 64, 20}, Rect{64, 30, 64, 20}));
}

TEST(Sheets, TheHerosRunsFollowOneAnother) {
    const Sheet sheet = sheets::inko();
    ASSERT_EQ(sheet.frames.size(), 90u);
    // Frames are numbered from 1, so 90 is the last. The chosen ones lie around row changes: the
    // row at y = 744 is 145 high, which puts frame 76 at y = 889.
    EXPECT_EQ(sheet.frame(60), (Rect{900, 620, 100, 124}));
    EXPECT_EQ(sheet.frame(75), (Rect{952, 744, 68, 145}));
    EXPECT_EQ(sheet.frame(76), (Rect{0, 889, 75, 124}));
    EXPECT_EQ(sheet.frame(90), (Rect{924, 889, 74, 124}));
}

TEST(Sheets, FramesLieInsideTheirPictureAndShareNoPixel) {
    // Keyed by picture, so different sheets cut from the same file are compared with each other
    // too.
    std::map<std::string, std::vector<Rect>> taken;
    for (const Sheet& sheet : sheets::all()) {
        for (const Rect& frame : sheet.frames) {
            EXPECT_TRUE(frame.right() <= sheet.size.x && frame.bottom() <= sheet.size.y) << sheet.file;
            for (const Rect& other : taken[sheet.file]) EXPECT_FALSE(overlap(frame, other)) << sheet.file;
            taken[sheet.file].push_back(frame);
        }
    }
}

TEST(Sheets, EveryCharacterOfAFontHasAFrame) {
    // Only the counts are compared; a wrong order of characters would pass.
    EXPECT_EQ(sheets::fontLetters().frames.size(), sheets::fontLettersCharacters.size());
    EXPECT_EQ(sheets::fontMoves().frames.size(), sheets::fontMovesCharacters.size());
    EXPECT_EQ(sheets::fontNumbers().frames.size(), sheets::fontNumbersCharacters.size());
}

} // namespace
} // namespace inkaroo
