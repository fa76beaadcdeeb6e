/*
 * Exercises the shop's entrance icon on the map and the shopkeeper inside. The icon is moved by
 * feeding it scroll positions and directions and reading where it comes to rest. The other tests
 * check that stopping the icon cancels a pending appearance, and that destroying the shop returns
 * the engine's census to its earlier value.
 */
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

class Entrance : public LoadedGame {
protected:
    Entrance() { enterNewSlot(); }

    Vec2 restingPlace() {
        // The icon may still be moving, so it gets 90 frames to settle before its position is
        // read.
        run(90);
        return game.shop_icon.obj->image->position();
    }
};

TEST_F(Entrance, ItsAnchorDependsOnTheViewAndOnWhichWayThatMoves) {
    constexpr double right = -3;
    constexpr double left = 3;
    const struct {
        double viewCentre;
        double scrollDX;
        double x;
    } journey[] = {{871, right, 478},   {872, right, 1184}, {784, left, 1184},  {530, right, 1184}, {1575, right, 1850},
                   {2230, right, 2470}, {2072, left, 2470}, {2071, left, 1850}, {1452, left, 1184}, {529, right, 478}};
    game.shop_icon.addIcon();
    for (const auto& [viewCentre, scrollDX, x] : journey) {
        // The view's centre is handed over negated, as a scroll offset.
        game.shop_icon.checkXY(-viewCentre, scrollDX);
        EXPECT_EQ(restingPlace().x, x) << viewCentre;
    }

    game.shop_icon.stop();
    game.database.save(keys::levelType, MapType::maya);
    game.shop_icon.addIcon();
    EXPECT_EQ(restingPlace(), (Vec2{530, 490}));
}

TEST_F(Entrance, StoppingItDropsADelayedAppearance) {
    game.shop_icon.addIcon(2000ms);
    game.shop_icon.stop();
    // 300 frames outlast the two-second delay, so an appearance that was still pending would show.
    run(300);
    EXPECT_TRUE(shown("shopturtlesheet.png").empty());
}

TEST_F(Entrance, TheShopkeeperBlinksAndLeavesNothingBehind) {
    const Census before = game.engine.census();
    game.shop.initialize();
    int closedFrames = 0;
    // Watches a minute of frames: the lid must be seen at least once, yet for less than ten
    // seconds in total.
    for (int frame = 0; frame < 60 * framesPerSecond; ++frame) {
        run(1);
        if (!shown("boven_lid.png").empty()) ++closedFrames;
    }
    EXPECT_THAT(closedFrames, testing::AllOf(testing::Gt(0), testing::Lt(10 * framesPerSecond)));

    game.shop.destroy();
    // The census is taken one frame after the destruction, so removals that wait for the next
    // frame are counted.
    run(1);
    EXPECT_EQ(game.engine.census(), before);
}

} // namespace
} // namespace inkaroo
