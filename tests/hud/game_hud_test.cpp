/*
 * Plays real levels through a driver that taps and waits, and checks the buttons, the bought hint
 * and the boss's energy. Most tests go through enterWith, which sets the purse and opens the
 * level, and then compare pearls, moves and images before and after a tap. The waits matter, as
 * popups fly in and bubbles need time to form.
 */
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

constexpr int hintedLevel = 7;

class Hud : public PlayFixture {
protected:
    void enterWith(int pearlsOwned, int level = hintedLevel) {
        enterSlot();
        // The pearls are saved once the slot is entered and before the level starts, so the level
        // opens with this amount.
        game().database.save(keys::totalPearls, pearlsOwned);
        startLevel(Campaign::normal, level);
        driver().wait(120);
    }

    void acceptOffer() const {
        driver().tapOn("button_help.png");
        driver().wait(90);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(onScreen("for 25 pearls i will reveal the first move!"));
        EXPECT_TRUE(onScreen("pearl_back.png"));
        driver().tapOn("button_vink.png");
        driver().wait(30);
    }

    int pearls() const { return game().database.load(keys::totalPearls); }
    // Asks only whether an entry exists, not what it holds.
    bool hintSaved() const { return game().database.find(keys::hint(Campaign::normal, hintedLevel)).has_value(); }
};

TEST_F(Hud, AHintIsPaidOnceAndShownUntilTheFirstMove) {
    // Exactly the price, so the purse ends at 0.
    enterWith(25);
    acceptOffer();
    EXPECT_EQ(pearls(), 0);
    EXPECT_TRUE(hintSaved());
    EXPECT_TRUE(onScreen("tutorial_arrow.png"));
    EXPECT_FALSE(onScreen("button_help.png"));
    EXPECT_EQ(moves(), 1);

    pressGuarded("button_retry.png");
    driver().wait(200);
    EXPECT_FALSE(onScreen("tutorial_arrow.png"));
    EXPECT_TRUE(onScreen("shop_purchased_seal.png"));
    // The hint is already paid for: this tap opens no popup and brings the arrow straight back.
    driver().tapOn("button_help.png");
    EXPECT_EQ(game().popups.top(), nullptr);
    EXPECT_TRUE(onScreen("tutorial_arrow.png"));
    driver().tap({108, 300});
    EXPECT_FALSE(onScreen("tutorial_arrow.png"));
}

// Where the confirm button passes as it flies in.
TEST_F(Hud, ATapBeforeTheOffersButtonsHaveComeBuysNothing) {
    // There are pearls enough for the hint, so only the early tap can be the reason that nothing
    // is bought.
    enterWith(600);
    const int movesLeft = moves();
    driver().tapOn("button_help.png");
    driver().wait(2);
    driver().tap({80, 583});
    driver().wait(90);
    EXPECT_EQ(pearls(), 600);
    EXPECT_FALSE(hintSaved());
    EXPECT_EQ(popupText(), "for 25 pearls i will reveal the first move!");
    EXPECT_EQ(moves(), movesLeft) << "nor does it reach the level";
}

TEST_F(Hud, TooFewPearlsBuyNothingAndLeadToThePearlPrompt) {
    // One pearl short of the price.
    enterWith(24);
    acceptOffer();
    EXPECT_EQ(pearls(), 24);
    EXPECT_FALSE(hintSaved());
    ASSERT_NE(game().popups.top(), nullptr);
    EXPECT_THAT(game().popups.top()->message(), testing::HasSubstr("you dont have 25 pearls"));
}

TEST_F(Hud, OffersNoHintWhereThereIsNoneNorAfterTheFirstMove) {
    enterWith(99, 2);
    EXPECT_FALSE(onScreen("button_help.png"));
    enterWith(99);
    EXPECT_TRUE(onScreen("button_help.png"));
    // A tap on the water is the first move, and with it the offer goes.
    driver().tap({500, 300});
    EXPECT_FALSE(onScreen("button_help.png"));
}

TEST_F(Hud, AGuardBubbleTakesTheFirstTapAndFormsAgain) {
    enterWith(0, 2);
    swimTo({300, 760});
    driver().tapOn("button_retry.png");
    EXPECT_TRUE(onScreen("click_again_retry.png"));
    // After 241 frames the bubble has formed again, so the next tap only pops it once more.
    driver().wait(241);
    driver().tapOn("button_retry.png");
    // 210 frames are too few for a new bubble, so the third tap reaches the button and the restart
    // gives the move back.
    driver().wait(210);
    EXPECT_EQ(moves(), 2) << "both taps only popped it";

    driver().tapOn("button_retry.png");
    driver().wait(2);
    EXPECT_EQ(moves(), 3);
}

TEST_F(Hud, OnATallScreenTheButtonsStayApartAndUnderTheirBubbles) {
    options.screen = Vec2{540, 1200};
    enterWith(0);
    // Asking for the value throws if the picture is not on the screen, so a missing button fails
    // the test.
    const auto bounds = [this](std::string_view file) { return driver().find(file).value(); };
    EXPECT_FALSE(bounds("button_quit.png").overlaps(bounds("button_help.png")));

    const Rect retry = bounds("button_retry.png");
    // One unit inside the button's left edge: the bubble has to cover the button right to its rim.
    driver().tap({retry.x + 1, retry.centre().y});
    EXPECT_TRUE(onScreen("click_again_retry.png"));
}

TEST_F(Hud, OnATallScreenTheButtonRowKeepsItsShapeAndFitsAcross) {
    options.screen = tallScreen;
    enterWith(0);
    expectRowFitsAcross({"button_quit.png", "button_help.png", "moves_count.png", "button_retry.png"});
    for (const std::string_view button : {"button_quit.png", "button_help.png", "button_retry.png"})
        EXPECT_NEAR(drawnAspect(driver().find(button).value()), 1, 1e-6) << button;
}

TEST_F(Hud, OnATallScreenTheHintsBubbleStaysRoundAsItDrops) {
    options.screen = tallScreen;
    enterWith(25);
    acceptOffer();
    // Looks at six moments ten frames apart, as the bubble could be stretched at one point of its
    // drop and round at another.
    for (int frame = 0; frame < 60; frame += 10) {
        EXPECT_NEAR(drawnAspect(driver().find("bubble_small.png").value()), 1, 1e-6) << frame;
        driver().wait(10);
    }
}

TEST_F(Hud, TheBossFallsToTheFifthPunchAndTheButtonsGo) {
    enterWith(0, 9);
    EnergyBars& bars = game().energyBars;
    for (int punch = 1; punch < 5; ++punch) EXPECT_FALSE(bars.reduceEnergyBar(Fighter::boss));
    EXPECT_EQ(bars.energy(Fighter::boss), 30);
    // Pops the bubble of this button just before the last punch, so that it is in motion when the
    // buttons have to go.
    driver().tapOn("button_retry.png");
    EXPECT_TRUE(bars.reduceEnergyBar(Fighter::boss));
    EXPECT_FALSE(onScreen("button_retry.png")) << "not even one that has just been nudged";
    EXPECT_EQ(game().settings.mode, ScreenMode::waitEndGame);
}

} // namespace
} // namespace inkaroo
