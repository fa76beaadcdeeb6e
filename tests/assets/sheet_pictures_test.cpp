/*
 * Checks the baked sprite sheets pixel by pixel against the tables that say where their frames
 * lie. BakedSheet loads one picture at a chosen density and offers two measurements: the box
 * around the visible pixels of a frame, and the number of pixels that differ between two frames.
 * The tests use the first for margins, for agreement between densities and for the place of the
 * hat, and the second for repeated frames and for loops that jump. Frame numbers count from 1
 * throughout.
 */
#include "engine/canvas.h"
#include "sheets/inko_pose.h"
#include "sheets/sheets.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace inkaroo {
namespace {

// Fainter than this, a pixel cannot be seen in the game.
constexpr int visibleAlpha = 24;

// At two pixels a unit, every frame lies at twice its place in the table and is twice as large.
class BakedSheet {
public:
    explicit BakedSheet(const Sheet& table, int pixelsPerUnit = 1)
        : sheet(table), density(pixelsPerUnit),
          surface(IMG_Load((INKAROO_ASSETS "/" + fileAtDensity(table.file, density)).c_str()), SDL_FreeSurface) {
        // The RGBA32 check matters beyond the alpha channel, because pixel reads the surface's
        // memory as SDL_Color values and would mix up the channels of another layout.
        if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
            throw std::runtime_error(table.file + " is not baked with an alpha channel");
    }

    Vec2 size() const { return {static_cast<double>(surface->w), static_cast<double>(surface->h)}; }

    // The box about what is visible in a frame, from the frame's top left corner.
    SDL_Rect ink(int number) const {
        SDL_Rect box{};
        const Rect frame = pixelsOf(sheet.frame(number));
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const SDL_Rect dot = {x, y, 1, 1};
                // SDL_UnionRect ignores an empty rectangle, so the first visible pixel becomes the
                // box and later ones widen it. A frame with nothing visible keeps a box of zeros,
                // which then fails the test for a margin at the top.
                if (pixel(frame, x, y).a >= visibleAlpha) SDL_UnionRect(&box, &dot, &box);
            }
        }
        return box;
    }

    // Both frames must be of one size, because the second is read with the width and height of the
    // first; callers compare only such frames.
    int changedPixels(int number, int other) const {
        int changed = 0;
        const Rect frame = pixelsOf(sheet.frame(number));
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const SDL_Color a = pixel(frame, x, y);
                const SDL_Color b = pixel(pixelsOf(sheet.frame(other)), x, y);
                // Green is weighted by alpha, so a change of colour counts only as far as it
                // shows. From 200 to 150 at alpha 16 the products differ by 800, above the limit
                // of 765, and the pixel counts; at alpha 10 they differ by 500 and it does not.
                // Red and blue are not compared.
                changed += std::abs(a.a - b.a) > 3 || std::abs(a.g * a.a - b.g * b.a) > 3 * 255;
            }
        }
        return changed;
    }

private:
    Rect pixelsOf(const Rect& frame) const {
        return {frame.x * density, frame.y * density, frame.width * density, frame.height * density};
    }

    SDL_Color pixel(const Rect& frame, int x, int y) const {
        // The index steps from row to row by the surface's width in pixels, so it relies on rows
        // without padding. The frame must already be in pixels, as pixelsOf gives it.
        return static_cast<const SDL_Color*>(
            surface->pixels)[static_cast<int>((frame.y + y) * surface->w + frame.x + x)];
    }

    Sheet sheet;
    // Members are built in the order of their declaration, so this must stay above the surface,
    // whose file name depends on it.
    int density;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
};

TEST(SheetPictures, EveryFrameShowsSomethingAndKeepsOffItsEdges) {
    for (const Sheet& sheet : sheets::all()) {
        const BakedSheet baked(sheet);
        ASSERT_EQ(baked.size(), sheet.size) << sheet.file;
        // The reflection spans the screen from side to side.
        const bool spans = sheet.file == sheets::reflection().file;
        for (int number = 1; number <= std::ssize(sheet.frames); ++number) {
            const SDL_Rect ink = baked.ink(number);
            const Vec2 cell = sheet.frame(number).size();
            // The comparisons are strict, so at least one pixel without visible ink must remain on
            // each tested side. In a cell 100 wide, ink from 1 to 99 passes and ink from 1 to 100
            // fails.
            EXPECT_TRUE(ink.y > 0 && ink.y + ink.h < cell.y && (spans || (ink.x > 0 && ink.x + ink.w < cell.x)))
                << sheet.file << " frame " << number << " covers " << ink.x << ", " << ink.y << " to " << ink.x + ink.w
                << ", " << ink.y + ink.h;
        }
    }
}

TEST(SheetPictures, AtTwoPixelsAUnitEveryFrameShowsTheSameInTwiceTheRoom) {
    // Two pixels of the sharper sheet, for the smoothing of faint edges.
    constexpr int leeway = 4;
    for (const Sheet& sheet : sheets::all()) {
        const BakedSheet plain(sheet);
        const BakedSheet sharp(sheet, 2);
        ASSERT_EQ(sharp.size(), sheet.size * 2) << sheet.file;
        for (int number = 1; number <= std::ssize(sheet.frames); ++number) {
            const SDL_Rect one = plain.ink(number);
            const SDL_Rect two = sharp.ink(number);
            // With ink that starts at 10 in the plain sheet, the sharper one may start anywhere
            // from 16 to 24. Position and size are compared separately, so a frame that is shifted
            // fails even when its size is right.
            EXPECT_TRUE(std::abs(two.x - 2 * one.x) <= leeway && std::abs(two.y - 2 * one.y) <= leeway &&
                        std::abs(two.w - 2 * one.w) <= leeway && std::abs(two.h - 2 * one.h) <= leeway)
                << sheet.file << " frame " << number << " covers " << one.w << " by " << one.h << " and " << two.w
                << " by " << two.h;
        }
    }
}

TEST(SheetPictures, NoFrameRepeatsTheOneBeforeIt) {
    for (const Sheet& sheet : sheets::all()) {
        const BakedSheet baked(sheet);
        for (int number = 2; number <= std::ssize(sheet.frames); ++number) {
            // Frames of different sizes cannot be compared pixel by pixel, and the change of size
            // already tells them apart.
            if (sheet.frame(number).size() != sheet.frame(number - 1).size()) continue;
            EXPECT_GT(baked.changedPixels(number, number - 1), 20) << sheet.file << " frame " << number;
        }
    }
}

TEST(SheetPictures, LoopsCloseWithAStepLikeAnyOther) {
    struct Loop {
        Sheet sheet;
        int first;
        int last;
    };
    const Loop loops[] = {{sheets::inko(), 1, 20},  {sheets::inko(), 67, 75},    {sheets::inko(), 76, 83},
                          {sheets::fish(), 1, 15},  {sheets::gun(), 1, 34},      {sheets::jellyfish(), 1, 10},
                          {sheets::worm(), 1, 11},  {sheets::vedudiza(), 1, 13}, {sheets::reflection(), 1, 60},
                          {sheets::cursor(), 1, 24}};
    for (const auto& [sheet, first, last] : loops) {
        const BakedSheet baked(sheet);
        int largestStep = 0;
        // Stops one short of the last frame, since the step from the last back to the first is
        // measured apart, below.
        for (int number = first; number < last; ++number)
            largestStep = std::max(largestStep, baked.changedPixels(number, number + 1));
        const int closingStep = baked.changedPixels(last, first);
        // The closing step must change something, or the loop would hold one picture for two
        // frames. If the largest step within the loop changes 1000 pixels, the closing one must
        // stay under 1150.
        EXPECT_TRUE(closingStep > 0 && closingStep < 1.15 * largestStep) << sheet.file << " from frame " << first;
    }
}

TEST(SheetPictures, WhatIsWornOnTheHerosHeadStaysOnItInEveryFrame) {
    constexpr Vec2 tipFromHat = {0, -22};
    const Sheet sheet = sheets::inko();
    const BakedSheet baked(sheet);
    for (int number = 1; number <= std::ssize(sheet.frames); ++number) {
        const sheets::InkoPose tip = inkoWornPose(sheets::inkoMoment(number), sheets::InkoAnchor::hat, tipFromHat);
        // The pose is measured from the middle of the frame and the ink from its top, so half the
        // height is added. In a frame 200 high, a tip at -70 should put the topmost visible pixel
        // within 3 of 30.
        EXPECT_NEAR(baked.ink(number).y, sheet.frame(number).height / 2 + tip.at.y, 3) << "frame " << number;
    }
}

} // namespace
} // namespace inkaroo
