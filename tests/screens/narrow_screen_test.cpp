/*
 * Checks on narrow and tall screens that buttons keep their touch area, size and square look, and
 * that the shop's boxes stay apart. The fixture's constructor chooses the shape, and a test that
 * wants another puts it into options before enter().
 */
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

class NarrowScreen : public MapFixture {
protected:
    NarrowScreen() { options.screen = {540, 1200}; }
};

TEST_F(NarrowScreen, TheGuardBubblesCoverTheirButtonsToTheEdge) {
    enter({});
    waitSeconds(5);
    const Rect button = driver().find("button_quit.png").value();
    // One unit inside the right edge: even here a first tap must bring up the bubble and not leave
    // the map.
    driver().tap({button.right() - 1, button.centre().y});
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
    EXPECT_TRUE(onScreen("click_again_back.png"));
}

TEST_F(NarrowScreen, TheCornerButtonsAreAlikeOnTheMapAndInALevel) {
    for (const Vec2 screen : {Vec2{640, 960}, tallScreen}) {
        options.screen = screen;
        enter({});
        waitSeconds(5);
        const Rect onMap = driver().find("button_quit.png").value();
        startLevel(Campaign::normal, 1);
        waitSeconds(3);
        const Rect inLevel = driver().find("button_quit.png").value();
        EXPECT_NEAR(onMap.width, inLevel.width, 1e-6) << screen.y;
        EXPECT_NEAR(onMap.height, inLevel.height, 1e-6) << screen.y;
        EXPECT_NEAR(onMap.centre().x, inLevel.centre().x, 1e-6) << screen.y;
        EXPECT_NEAR(drawnAspect(onMap), 1, 1e-6) << screen.y;
    }
}

TEST_F(NarrowScreen, TheShopsBoxesHaveRoomBesideEachOther) {
    enter({.map = MapType::shopMain});
    waitSeconds(5);
    // The hundredth forgives rounding where the boxes just touch.
    EXPECT_LT(driver().find("shop_box_1.png").value().right(), driver().find("shop_box_4.png").value().x + 0.01);
}

} // namespace
} // namespace inkaroo
