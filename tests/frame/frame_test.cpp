/*
 * Covers what surrounds the levels: the staged start-up, the play clock, the zooms, the texture
 * readout and the areas where map pearls roam. Zooms are checked by asking where a point of the
 * scene ends up on the screen.
 */
#include "frame/map_pearls.h"
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using Frame = LoadedGame;

TEST(StartUp, RunsOneStageAFrameBehindTheOverlay) {
    FakePhone phone;
    Game game{phone.platform, 1};
    for (int stage = 1; stage <= 17; ++stage) {
        // The stage is read before the step, so the first of the seventeen is seen before any work
        // is done.
        EXPECT_EQ(game.loader.stage(), stage);
        EXPECT_TRUE(game.loader.getLoading());
        game.step();
    }
    EXPECT_TRUE(game.loader.startedUp());
    EXPECT_EQ(game.loader.wheelAngle(), 85);
}

TEST_F(Frame, ThePlayClockCountsEachFrameOnceUntilItIsStopped) {
    game.result_vars.startTime();
    run(5);
    game.result_vars.startTime();
    run(30);
    game.result_vars.stopTime();
    run(5);
    // The second start begins again from zero: carrying on would give 35, and two clocks at once
    // 65.
    EXPECT_EQ(game.result_vars.getTime(), 30);
}

TEST_F(Frame, AZoomKeepsTheScreenCoveredAndEndsAtRest) {
    Holders& holders = game.holders;
    holders.zoomFromTo(600, 100, Vec2{300, 500});
    EXPECT_EQ(holders.inkoHolder->localToContent({300, 500}), screenCentre);
    holders.zoomFromTo(600, 100, Vec2{20, 940});
    // Centring a point so near the corner would bare the screen's edge, so the corner itself stays
    // put.
    EXPECT_EQ(holders.inkoHolder->localToContent({0, 960}), (Vec2{0, 960}));

    holders.zoomFromTo(600, 100, std::nullopt, 1200ms);
    // Without a point the zoom keeps the last one, here the left edge: six times half the width of
    // 640 is 1920.
    EXPECT_EQ(holders.zoomHolder->x, 1920);
    run(72);
    EXPECT_EQ(holders.inkoHolder->localToContent({20, 940}), (Vec2{20, 940}));

    holders.zoomFromTo(600, 100, std::nullopt, 1200ms);
    holders.zoomFromTo(200, 100, std::nullopt);
    run(10);
    // The later zoom replaces the one still running, which would otherwise keep changing the
    // scale.
    EXPECT_EQ(holders.zoomHolder->xScale, 2);
}

TEST_F(Frame, TheWaterZoomSwellsFromNaturalSizeAndStaysWhereItEnds) {
    game.holders.startWaterZoom();
    run(1);
    EXPECT_DOUBLE_EQ(game.holders.zoomHolder->xScale, 1);
    run(683);
    game.holders.endWaterZoom();
    run(200);
    EXPECT_NEAR(game.holders.zoomHolder->xScale, 1.16, 1e-4);
}

TEST_F(Frame, TheTextureReadoutShowsOnlyWhenItIsSwitchedOn) {
    EXPECT_THAT(shown("textures"), testing::IsEmpty());
    game.show_texture_memory.onCreate(game.holders.superModalHolder, true);
    run(30);
    EXPECT_EQ(shown("textures 1.5 MB").size(), 1);
}

TEST(MapPearls, WanderFromScreenToScreenAndThenOverTheWholeMap) {
    EXPECT_EQ(mapPearlArea(1, MapType::normal).bottom(), 806);
    // The first 26 pearls go round four screens of 640: number 4 is on the fourth, at 3 * 640 =
    // 1920, and 26 on the second, as 25 leaves 1 when divided by 4.
    EXPECT_EQ(mapPearlArea(4, MapType::normal), (Rect{1920, 0, 640, 960}));
    EXPECT_EQ(mapPearlArea(26, MapType::normal), (Rect{640, 0, 640, 960}));
    EXPECT_EQ(mapPearlArea(27, MapType::normal), (Rect{0, 0, 2560, 960}));
}

TEST(MapPearls, RoamOneScreenOnEveryOtherMap) {
    for (const MapType map : mapTypes) {
        if (map == MapType::normal) continue;
        for (const int number : {2, 3, 27}) EXPECT_EQ(mapPearlArea(number, map), (Rect{0, 0, 640, 960})) << toText(map);
    }
}

} // namespace

} // namespace inkaroo
