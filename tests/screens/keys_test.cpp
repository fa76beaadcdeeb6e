/*
 * Presses the back and menu keys at moments when they must do nothing, and checks where back leads
 * when it does work. The tests share one helper that expects silence and an unchanged map.
 */
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

using testing::IsEmpty;

class Keys : public MapFixture {
protected:
    // Has to be called on the map screen. Sounds are checked right after the keys, and the screen
    // ten frames later, so that a delayed reaction is noticed too.
    void expectKeysIgnored() const {
        const MapType before = store().levelType();
        driver().takeSounds();
        driver().press(Key::back);
        driver().press(Key::menu);
        EXPECT_THAT(driver().takeSounds(), IsEmpty());
        driver().wait(10);
        EXPECT_EQ(store().levelType(), before);
        EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
        EXPECT_FALSE(onScreen("options_background.png"));
    }
};

TEST_F(Keys, CannotCarryATriedOnCostumeOutOfTheShop) {
    enter({.map = MapType::shopHats});
    waitSeconds(3);
    driver().tap({194, 477});
    ASSERT_TRUE(driver().waitUntil([&] { return game().popups.blocking(); }));
    expectKeysIgnored();

    journey::answerPopup(driver(), PopupButton::cancel);
    pressBack(ScreenMode::showSelectScreen);
    EXPECT_EQ(store().levelType(), MapType::shopMain);
    EXPECT_EQ(store().load(keys::dress_hat_name), nothingChosen);
}

TEST_F(Keys, DoNothingUnderThePurchaseCurtainOrTheLoadingScreen) {
    enter({});
    {
        const auto curtain = game().popups.newCurtain();
        expectKeysIgnored();
    }
    game().ui.showShop(MapType::shopMain);
    // No frame has passed since the shop was asked for, so the keys arrive while it is still
    // loading.
    expectKeysIgnored();
}

TEST_F(Keys, BackLeavesALevelOrItsResultsButNotTheBonusGame) {
    enter({.normal = 1});
    startLevel(Campaign::normal, 1);
    winFirstLevel();
    pressBack(ScreenMode::showSelectScreen);

    startLevel(Campaign::maya, vodadaLevel);
    driver().press(Key::back);
    waitSeconds(1);
    EXPECT_EQ(mode(), ScreenMode::inGame);
}

TEST_F(Keys, LeavingTheMapPaysAPearlThatIsStillInFlight) {
    enter({.normal = 3, .mapPearl = 1});
    // Steers while it waits: whenever the hero is not moving, it is sent to where the pearl is
    // now. The wait ends once the pearl intro is no longer due.
    const auto caught = [&] {
        if (hero().mode() != HeroMode::moving)
            driver().tap(game().level_objects.pearl.itemList.front().image->position());
        return !PearlIntro::due(store());
    };
    ASSERT_TRUE(driver().waitUntil(caught, 18000));
    pressBack(ScreenMode::showGameSelectScreen);
    EXPECT_GE(store().load(keys::totalPearls, 1), minShowPearls);

    // Nothing that was under way on the map may start its music or bring back its pictures later.
    waitSeconds(6);
    EXPECT_EQ(music(), "music_gameselect");
    EXPECT_FALSE(onScreen("shopturtlesheet.png"));
}

} // namespace
} // namespace inkaroo
