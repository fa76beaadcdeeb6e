#include "platform/desktop/occluders.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

bool inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// Each pixel of the draw is in one piece if no hole covers it and in none if one does, so that nothing translucent
// is drawn twice.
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
        for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
            for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
                const bool hidden = std::ranges::any_of(holes, [&](const SDL_Rect& r) { return inside(r, x, y); });
                const auto times = std::ranges::count_if(*pieces, [&](const SDL_Rect& r) { return inside(r, x, y); });
                ASSERT_EQ(times, hidden ? 0 : 1) << x << "," << y << " with " << holes.size();
            }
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

// Which pixels an upright quad paints opaque, with a half texel for the filter and a pixel to spare at each edge.
TEST(PixelsHidden, KeepClearOfTheFilteredEdgesAndFollowMirroring) {
    constexpr SDL_Rect opaque{10, 10, 80, 80};
    constexpr Rect source{0, 0, 100, 100};
    constexpr Vec2 window{640, 960};
    const auto hidden = [&](const Quad& quad) {
        const auto r = pixelsHidden(opaque, source, quad, window);
        return r ? std::vector{r->x, r->y, r->w, r->h} : std::vector<int>{};
    };
    // Texel for pixel from 100, 200: texels 10 to 89 fall on pixels 110 to 189; all but the pixel at each edge.
    EXPECT_THAT(hidden(Transform{}.apply(Rect{100, 200, 100, 100})), testing::ElementsAre(111, 211, 78, 78));
    EXPECT_THAT(hidden(Transform{{-2, 0}, {0, 2}, {300, 0}}.apply(source)), testing::ElementsAre(122, 22, 156, 156));
    EXPECT_THAT(hidden(Transform{}.apply(Rect{600, 900, 100, 100})), testing::ElementsAre(611, 911, 29, 49))
        << "within the window";
    EXPECT_THAT(hidden(Transform{{0.7, 0.7}, {-0.7, 0.7}, {300, 300}}.apply(source)), testing::IsEmpty()) << "turned";
    EXPECT_FALSE(pixelsHidden({10, 10, 1, 80}, source, Transform{}.apply(source), window)) << "a line of texels";
}

} // namespace
} // namespace inkaroo
