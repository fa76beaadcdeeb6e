#include "platform/desktop/occluders.h"

#include "platform/desktop/shown_cells.h"
#include "platform/times_covered.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

// So that nothing translucent is drawn twice, or left out where it shows: each pixel of the draw is in one piece when
// no hole covers it, and in none when one does.
TEST(Occluders, LeaveEachPixelThatIsNotHiddenInOnePiece) {
    constexpr SDL_Rect drawn{10, 20, 400, 300};
    const std::vector<std::vector<SDL_Rect>> cases{
        {{100, 100, 200, 150}},
        {{0, 0, 250, 200}, {200, 150, 300, 300}},
        {{50, 60, 130, 130}, {260, 60, 130, 130}, {150, 150, 140, 150}},
    };
    for (const std::vector<SDL_Rect>& holes : cases) {
        Occluders occluders;
        for (const SDL_Rect& hole : holes) occluders.add(hole);
        const Clips pieces = occluders.shownOf(drawn);
        ASSERT_FALSE(pieces.isWhole()) << holes.size();
        const std::vector<int> hidden = timesCovered(drawn, holes);
        const std::vector<int> shown = timesCovered(drawn, pieces.rectangles());
        int misplaced = 0;
        for (std::size_t pixel = 0; pixel < shown.size(); ++pixel)
            misplaced += shown[pixel] != (hidden[pixel] > 0 ? 0 : 1);
        EXPECT_EQ(misplaced, 0) << holes.size();
    }
}

TEST(Occluders, HideAllOrDrawWholeWhereCuttingSparesLittle) {
    Occluders occluders;
    occluders.add({0, 0, 640, 300});
    occluders.add({0, 900, 640, 60});
    EXPECT_TRUE(occluders.shownOf({100, 50, 200, 200}).paintsNothing());
    EXPECT_TRUE(occluders.shownOf({0, 280, 640, 600}).isWhole()) << "a sliver hidden";
    EXPECT_TRUE(occluders.shownOf({0, 400, 200, 200}).isWhole()) << "nothing hidden";
    occluders.add({0, 350, 10, 10});
    EXPECT_TRUE(occluders.shownOf({0, 340, 300, 30}).isWhole()) << "too small to be kept";
}

constexpr SDL_Rect opaqueCore{10, 10, 80, 80};
constexpr Rect wholeSource{0, 0, 100, 100};
constexpr Vec2 window{640, 960};

// Where a pixel's centre falls in the source's texels, for an upright quad drawn from all of it.
Vec2 texelAt(const Quad& quad, double x, double y) {
    return {(x + 0.5 - quad[0].x) / (quad[1].x - quad[0].x) * wholeSource.width,
            (y + 0.5 - quad[0].y) / (quad[3].y - quad[0].y) * wholeSource.height};
}

// Whether a filter that mixes the texels within half a texel of a pixel's centre mixes only opaque ones there.
bool surelyOpaque(Vec2 texel) {
    return texel.x - 0.5 >= opaqueCore.x && texel.x + 0.5 <= opaqueCore.x + opaqueCore.w &&
           texel.y - 0.5 >= opaqueCore.y && texel.y + 0.5 <= opaqueCore.y + opaqueCore.h;
}

// What an upright quad hides lies where it surely paints opaque, within the window, and is most of that.
TEST(PixelsHidden, LieInsideTheOpaqueAreaAndCoverMostOfIt) {
    const std::vector<std::pair<const char*, Quad>> cases{
        {"texel for pixel", Transform{}.apply(Rect{100, 200, 100, 100})},
        {"scaled and mirrored", Transform{{-2, 0}, {0, 2}, {300, 0}}.apply(wholeSource)},
        {"shrunk on fractions", Transform{{0.93, 0}, {0, -1.7}, {50.3, 400.6}}.apply(wholeSource)},
        {"over the window's corner", Transform{}.apply(Rect{600, 900, 100, 100})},
    };
    for (const auto& [name, quad] : cases) {
        const auto hidden = pixelsHidden(opaqueCore, wholeSource, quad, window);
        ASSERT_TRUE(hidden) << name;
        const int right = hidden->x + hidden->w - 1;
        const int bottom = hidden->y + hidden->h - 1;
        EXPECT_TRUE(surelyOpaque(texelAt(quad, hidden->x, hidden->y)) && surelyOpaque(texelAt(quad, right, bottom)))
            << name;
        EXPECT_TRUE(hidden->x >= 0 && hidden->y >= 0 && right < window.x && bottom < window.y) << name;

        Quad core = Transform{}.apply(Rect{opaqueCore.x, opaqueCore.y, opaqueCore.w, opaqueCore.h});
        for (Vec2& corner : core)
            corner = quad[0] + (quad[1] - quad[0]) * (corner.x / 100) + (quad[3] - quad[0]) * (corner.y / 100);
        const SDL_Rect opaque = coveredPixels(core, window);
        EXPECT_GE(hidden->w * hidden->h, 0.85 * opaque.w * opaque.h) << name;
    }
}

TEST(PixelsHidden, HideNothingTurnedOrThin) {
    EXPECT_FALSE(pixelsHidden(opaqueCore, wholeSource,
                              Transform{{0.7, 0.7}, {-0.7, 0.7}, {300, 300}}.apply(wholeSource), window))
        << "turned";
    EXPECT_FALSE(pixelsHidden({10, 10, 1, 80}, wholeSource, Transform{}.apply(wholeSource), window))
        << "a line of texels";
}

} // namespace
} // namespace inkaroo
