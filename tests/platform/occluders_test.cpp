#include "platform/desktop/occluders.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

bool inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// The pixels of a draw that are not in one piece when no hole covers them, or in any when one does.
int misplacedPixels(const SDL_Rect& drawn, const std::vector<SDL_Rect>& holes, const std::vector<SDL_Rect>& pieces) {
    int misplaced = 0;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
        for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
            const bool hidden = std::ranges::any_of(holes, [&](const SDL_Rect& r) { return inside(r, x, y); });
            const auto times = std::ranges::count_if(pieces, [&](const SDL_Rect& r) { return inside(r, x, y); });
            misplaced += times != (hidden ? 0 : 1);
        }
    return misplaced;
}

// So that nothing translucent is drawn twice, or left out where it shows.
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
        const auto pieces = occluders.shownOf(drawn);
        ASSERT_TRUE(pieces) << holes.size();
        EXPECT_EQ(misplacedPixels(drawn, holes, *pieces), 0) << holes.size();
    }
}

TEST(Occluders, HideAllOrDrawWholeWhereCuttingSparesLittle) {
    Occluders occluders;
    occluders.add({0, 0, 640, 300});
    occluders.add({0, 900, 640, 60});
    EXPECT_THAT(occluders.shownOf({100, 50, 200, 200}), testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(occluders.shownOf({0, 280, 640, 600}), std::nullopt) << "a sliver hidden";
    EXPECT_EQ(occluders.shownOf({0, 400, 200, 200}), std::nullopt) << "nothing hidden";
    occluders.add({0, 350, 10, 10});
    EXPECT_EQ(occluders.shownOf({0, 340, 300, 30}), std::nullopt) << "too small to be kept";
}

constexpr SDL_Rect opaqueCore{10, 10, 80, 80};
constexpr Rect wholeSource{0, 0, 100, 100};

std::vector<int> hiddenBy(const Quad& quad) {
    const auto r = pixelsHidden(opaqueCore, wholeSource, quad, {640, 960});
    return r ? std::vector{r->x, r->y, r->w, r->h} : std::vector<int>{};
}

// Which pixels an upright quad paints opaque, with a half texel for the filter and a pixel to spare at each edge.
TEST(PixelsHidden, KeepClearOfTheFilteredEdgesAndFollowMirroring) {
    // Texel for pixel from 100, 200: texels 10 to 89 fall on pixels 110 to 189; all but the pixel at each edge.
    EXPECT_THAT(hiddenBy(Transform{}.apply(Rect{100, 200, 100, 100})), testing::ElementsAre(111, 211, 78, 78));
    EXPECT_THAT(hiddenBy(Transform{{-2, 0}, {0, 2}, {300, 0}}.apply(wholeSource)),
                testing::ElementsAre(122, 22, 156, 156));
}

TEST(PixelsHidden, StayWithinTheWindowAndHideNothingTurnedOrThin) {
    EXPECT_THAT(hiddenBy(Transform{}.apply(Rect{600, 900, 100, 100})), testing::ElementsAre(611, 911, 29, 49));
    EXPECT_THAT(hiddenBy(Transform{{0.7, 0.7}, {-0.7, 0.7}, {300, 300}}.apply(wholeSource)), testing::IsEmpty());
    EXPECT_FALSE(pixelsHidden({10, 10, 1, 80}, wholeSource, Transform{}.apply(wholeSource), {640, 960}))
        << "a line of texels";
}

} // namespace
} // namespace inkaroo
