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
    driver().tap({button.right() - 1, button.centre().y});
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
    EXPECT_TRUE(onScreen("click_again_back.png"));
}

TEST_F(NarrowScreen, TheMapsCornersKeepTheirSizeAndComeInOnlyAsFarAsTheirBubblesMust) {
    // The button's width, and its centre's distance from the edge.
    for (const auto& [screen, width, inset] :
         {std::tuple{Vec2{640, 960}, 92.0, buttonOffset}, {Vec2{1080, 2340}, 92 * 13 / 9.0, 56 * 13 / 9.0}}) {
        options.screen = screen;
        enter({});
        waitSeconds(5);
        for (const std::string_view file : {"button_quit.png", "button_options.png"}) {
            const Rect button = driver().find(file).value();
            EXPECT_NEAR(button.width, width, 1e-6) << file;
            EXPECT_NEAR(std::min(button.centre().x, screenW - button.centre().x), inset, 1e-6) << file;
        }
    }
}

TEST_F(NarrowScreen, TheShopsBoxesHaveRoomBesideEachOther) {
    enter({.map = MapType::shopMain});
    waitSeconds(5);
    EXPECT_LT(driver().find("shop_box_1.png").value().right(), driver().find("shop_box_4.png").value().x + 0.01);
}

} // namespace
} // namespace inkaroo
