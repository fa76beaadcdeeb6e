/*
 * Plays the bonus game through taps and waits, and checks what is on screen, what sounds and what
 * is saved. The usual path is openFeedScreen, which sets the purse and starts the level, then
 * feed, which starts the play, and then awaitResults. The round exists only once the play has
 * begun, so the tests reach for its shells and gifts after feed. Waits count frames, 60 to a
 * second of play.
 */
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

using testing::AllOf;
using testing::Contains;

constexpr Vec2 vodada{320, 340};

class BonusGame : public PlayFixture {
protected:
    void openFeedScreen(int purse) {
        enterSlot();
        // The purse is saved before the level starts, so the feed screen opens with it already in
        // place.
        game().database.save(keys::totalPearls, purse);
        driver().startLevel(Campaign::maya, vodadaLevel);
        driver().wait(200);
    }

    void feed() {
        driver().tap(vodada);
        // The clock on screen marks the start of the play. The sounds heard up to then are thrown
        // away, so a test that takes them later gets only those of the play itself.
        ASSERT_TRUE(driver().waitUntil([&] { return onScreen("clock.png"); }, 400));
        driver().takeSounds();
    }

    void awaitResults() {
        ASSERT_TRUE(reaches(ScreenMode::showResults));
        driver().wait(300);
    }

    // Sets the hero swimming, and then puts the drifter right in its way, facing that far from it.
    void ram(const Drifter& drifter, double offFace) {
        const Hero& inko = game().inko;
        // Taps level with the hero, to the right if it is left of 480 and otherwise to the left,
        // which leaves it room to swim. The tap comes first because the lines below use the
        // velocity and rotation it sets.
        driver().tap({inko.image->x, inko.image->y < 480 ? 800.0 : 200.0});
        drifter.group->setPosition(inko.image->position() + inko.velocity() * 4);
        // Adding 180 turns the drifter to face the oncoming hero, and offFace turns it that many
        // degrees away: 0 is a meeting head on.
        drifter.group->rotation = inko.image->rotation + 180 + offFace;
        driver().wait();
    }

    BonusRound& round() const { return *game().mini_game.round; }
    int pearls() const { return game().database.load(keys::totalPearls); }
    std::string countdown() const { return game().fonts.getFont(FontName::bonusGameTime)->text(); }
};

TEST_F(BonusGame, TheHelpCardGoesAtAnyTapAndComesBackByItsButton) {
    options.screen = {540, 1200};
    openFeedScreen(0);
    const Rect card = driver().find("minigame_help.png").value();
    // The centre at 380 is not the middle of the screen, so the right edge is checked as well.
    EXPECT_NEAR(card.centre().x, 380, 0.01);
    EXPECT_LE(card.right(), screenW);
    EXPECT_FALSE(onScreen("button_help.png"));

    driver().tap({60, 500});
    driver().wait(70);
    driver().tapOn("button_help.png");
    driver().wait(50);
    EXPECT_NEAR(driver().find("minigame_help.png").value().centre().y, 727, 0.01);
}

TEST_F(BonusGame, OnATallScreenTheHelpCardKeepsItsShapeAndFits) {
    options.screen = tallScreen;
    openFeedScreen(0);
    const Rect card = driver().find("minigame_help.png").value();
    EXPECT_NEAR(drawnAspect(card), 380.0 / 340, 1e-6);
    EXPECT_GE(card.x, 0);
    EXPECT_LE(card.right(), screenW);
}

TEST_F(BonusGame, TooFewPearlsOpenOnePromptThatLeadsToTheShop) {
    // Feeding takes 10 pearls, so 9 is the largest purse that is still refused.
    openFeedScreen(9);
    driver().tap(vodada);
    driver().wait(90);
    driver().tapOn("button_quit.png");
    driver().wait(60);
    // Nothing may lie under the prompt just closed, which shows that the tap opened a single one.
    EXPECT_FALSE(game().popups.top());

    driver().tap(vodada);
    driver().wait(90);
    driver().tapOn("button_vink.png");
    driver().wait(120);
    EXPECT_EQ(game().database.levelType(), MapType::shopGame);
    EXPECT_FALSE(game().mini_game.activated());
    EXPECT_FALSE(onScreen("vodada_spritesheet.png"));
    EXPECT_EQ(pearls(), 9);
}

TEST_F(BonusGame, TheCreatureFattensAlikeOnAStretchedScreen) {
    options.screen = {540, 1200};
    openFeedScreen(10);
    const double hungry = driver().find("vodada_spritesheet.png").value().width;

    driver().tap(vodada);
    double fattest = 0;
    // Runs until the creature leaves the screen, so the width kept is the last one seen. The frame
    // limit stops the loop if it never leaves.
    while (const auto creature = driver().find("vodada_spritesheet.png")) {
        fattest = creature->width;
        ASSERT_LT(fattest / hungry, 1.5);
        ASSERT_LT(game().engine.frame(), 2000);
        driver().wait();
    }
    EXPECT_GT(fattest / hungry, 1.3);
}

TEST_F(BonusGame, AHiddenChainThatFillsUpIsReplacedOutOfSight) {
    enterSlot();
    game().chains.show();
    game().chains.launcheTooth({320, 130}, 6);
    game().chains.hide();
    driver().wait(400);

    // Five teeth fill a chain, so the sixth is the only one on its replacement.
    EXPECT_EQ(game().chains.teeth(), 1);
    EXPECT_FALSE(onScreen("chain_spritesheet.png"));
}

TEST_F(BonusGame, ThePlayLastsThirtySecondsAndEndsLikeAWin) {
    openFeedScreen(10);
    feed();
    EXPECT_EQ(pearls(), 0);

    driver().wait(59);
    EXPECT_EQ(countdown(), "30");
    // 1740 frames are 29 seconds, which takes the countdown from 30 to 1. A single further frame
    // ends the play.
    driver().wait(1740);
    EXPECT_EQ(countdown(), "1");
    driver().wait();
    EXPECT_THAT(driver().takeSounds(), AllOf(Contains("clock").Times(11), Contains("alarm")));
    EXPECT_TRUE(onScreen("minigame_timeup.png"));
    awaitResults();
}

TEST_F(BonusGame, TheTenthMoveStopsTheClockAndEndsThePlay) {
    openFeedScreen(10);
    feed();
    // Alternates between the two sides while moving down by 85, from 100 to 865, so each tap is
    // far from the one before.
    for (int move = 0; move < 10; ++move) driver().tap({move % 2 ? 600.0 : 40.0, 100 + 85.0 * move});
    ASSERT_TRUE(driver().waitUntil([&] { return onScreen("minigame_outofmoves.png"); }, 900));

    const std::string stoppedAt = countdown();
    awaitResults();
    EXPECT_EQ(countdown(), stoppedAt);
}

TEST_F(BonusGame, AShellBreaksOnlyOnItsOpenSide) {
    openFeedScreen(10);
    feed();
    const Shell& shell = round().shells.front();

    // At 120 degrees off its face the shell holds, and at 60 it breaks. The same shell serves for
    // both, so the blow it withstands has to come first.
    ram(shell, 120);
    EXPECT_FALSE(shell.broken());
    EXPECT_THAT(driver().takeSounds(), Contains("pok"));

    driver().wait(60);
    ram(shell, 60);
    EXPECT_TRUE(shell.broken());
    EXPECT_TRUE(onScreen("tooth.png"));
    EXPECT_TRUE(driver().waitUntil([&] { return !shell.group; }, 120));
}

TEST_F(BonusGame, AStruckGiftPopsAtTheTopAndPays) {
    openFeedScreen(10);
    feed();
    const Gift& gift = round().gifts.front();

    ram(gift, 0);
    ASSERT_TRUE(driver().waitUntil([&] { return !gift.group; }, 300));
    EXPECT_EQ(gift.group->position(), (Vec2{320, 130}));
    EXPECT_TRUE(onScreen("pearl.png") || onScreen("tooth.png"));
}

TEST_F(BonusGame, FiveTeethMakeAPearlAndTheRestAreKeptThroughARetryAndAQuit) {
    openFeedScreen(10);
    feed();
    game().chains.launcheTooth({320, 130}, 12);
    awaitResults();
    // With one for every 250 points of the total, which are paid as it is saved.
    EXPECT_EQ(pearls(), 2 + game().database.load(keys::totalScore) / 250);

    driver().tapOn("button_retry.png");
    driver().wait(400);
    EXPECT_EQ(countdown(), "");
    EXPECT_FALSE(onScreen("angryfish.png"));
    EXPECT_EQ(driver().find("chain_spritesheet.png").value().centre().y, 922);

    pressGuarded("button_quit.png");
    driver().wait(120);
    EXPECT_EQ(game().settings.mode, ScreenMode::showSelectScreen);
    for (const auto* file : {"chain_spritesheet.png", "vodada_spritesheet.png", "minigame_help.png"})
        EXPECT_FALSE(onScreen(file)) << file;
    // The two teeth left over from the twelve are still counted after the retry and the quit,
    // although the chain is no longer shown.
    EXPECT_EQ(game().chains.teeth(), 2);
}

} // namespace
} // namespace inkaroo
