/*
 * Checks how a level's frames become a score and a time, how the total score turns into pearls,
 * and how the pearl counter shows them. The first tests are plain tables; the others run the game
 * frame by frame, because pearls are paid while the total counts up and fly to the counter. The
 * saved balance and the number on the counter are read separately, since the balance may be ahead
 * of the display. The map tests also leave the game midway and check that no pearl is lost or paid
 * twice.
 */
#include "autoplay/play_level.h"
#include "hud/level_score.h"
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

TEST(LevelScore, FallsFromAThousandToNothingInAMinute) {
    // The score falls evenly over 3600 frames and is rounded to the nearest whole: 9 frames cost
    // 2.5, and 997.5 becomes 998. Past the minute it stays at 0 and does not go negative.
    const std::pair<int, int> cases[] = {{0, 1000}, {2, 999}, {9, 998}, {1800, 500}, {3599, 0}, {3600, 0}, {9999, 0}};
    for (const auto& [frames, score] : cases) EXPECT_EQ(levelScore(frames), score) << frames;
}

TEST(FrameTime, IsRoundedToTenthsAndCarriesIntoTheMinutes) {
    // Sixty frames make a second, and a tenth of zero is left out. Rounding comes before the split
    // into minutes: 3597 frames are 59.95 seconds, which round to 60.0 and must read "1:00", not
    // "0:60".
    const std::pair<int, std::string_view> cases[] = {{0, "0:00"},        {3, "0:00.1"},  {300, "0:05"},
                                                      {2000, "0:33.3"},   {3597, "1:00"}, {3603, "1:00.1"},
                                                      {123456, "34:17.6"}};
    for (const auto& [frames, text] : cases) EXPECT_EQ(formatFrameTime(frames), text);
}

class Rewards : public PlayFixture {
protected:
    void SetUp() override { enterSlot(); }
    int pearls() const { return game().database.load(keys::totalPearls); }
};

TEST_F(Rewards, EveryMultipleOf250PaysOnePearlEvenWhenTheCountIsInterrupted) {
    TotalScore& total = game().totalScore;
    total.saveLevelScore(Campaign::normal, 1, 300);
    total.saveLevelScore(Campaign::maya, 26, 200);
    // A worse result returns the best score, 300, and leaves the total at 300 + 200 = 500.
    EXPECT_EQ(total.saveLevelScore(Campaign::normal, 1, 299), 300);
    EXPECT_EQ(game().database.load(keys::totalScore), 500);

    total.showScoreUi();
    // The first stop is still short of 250. The count is then hidden and shown again, and has to
    // end with 500 / 250 = 2 pearls, neither losing nor repeating one.
    driver().wait(34);
    EXPECT_TRUE(onScreen("94"));
    driver().wait(40);
    total.hide();
    total.showScoreUi();
    driver().wait(400);
    EXPECT_TRUE(onScreen("500"));
    EXPECT_EQ(pearls(), 2);

    // After a fresh init the same 500 is shown again, but its two pearls have been paid already.
    total.init();
    total.showScoreUi();
    driver().wait(400);
    EXPECT_EQ(pearls(), 2);
}

TEST_F(Rewards, ATotalBeyondTheRangeIsShownAtItsEndAndPaysNothing) {
    // The number does not fit an int, so it is written as text. It is shown as the largest int,
    // and none of the multiples of 250 below that is paid.
    game().database.saveText(keys::totalScore.name, "3000000000", 1, keys::totalScore.protection);
    TotalScore& total = game().totalScore;
    total.init();
    total.showScoreUi();
    driver().wait(60);
    EXPECT_TRUE(onScreen("2147483647"));
    EXPECT_EQ(pearls(), 0);
}

TEST_F(Rewards, ThePoolHoldsTwentyPearlsAndNeverCountsAPayment) {
    FlyingPearls& pool = game().showPearls;
    // The feed pearl is a payment and takes one of the twenty places. Of the 25 that follow only
    // 19 find room, and those 19 are the whole gain.
    pool.showExplosionPearl({600, 40}, {320, 480}, 90, FlightMode::feed);
    for (int i = 0; i < 25; ++i) pool.showExplosionPearl({320, 150}, {600, 40});
    pool.addAtOnce();
    EXPECT_EQ(pearls(), 19);
    // Waiting lets any flight run out, which would show a pearl that was credited a second time on
    // landing.
    driver().wait(300);
    EXPECT_EQ(pearls(), 19);
}

// The back ends just right of the number's end, and is as much wider than the number as eight of its 4-unit pixels.
TEST_F(Rewards, TheCountersBackWidensWithItsNumber) {
    // One, two and four digits give three different widths for the back to follow.
    for (const int count : {1, 88, 1000}) {
        game().database.save(keys::totalPearls, count);
        game().pearlCounter.updateAndShowPearlCounter();
        driver().wait(90);
        const Rect back = driver().find("black_pixel.png").value();
        const Rect number = driver().find(std::to_string(count)).value();
        EXPECT_NEAR(back.width, number.width + 32, 1) << count;
        EXPECT_NEAR(back.x + back.width, driver().find("pearl_back.png").value().centre().x + 15, 1) << count;
        EXPECT_GT(back.x + back.width, number.x + number.width) << count;
    }
}

TEST_F(Rewards, TheCounterWaitsForTheFirstPearlAndComesBackAfterASlotChange) {
    PearlCounter& counter = game().pearlCounter;
    // Each call runs the game for 90 frames before it looks, so that a fade or a move has time to
    // finish.
    const auto seen = [this] {
        driver().wait(90);
        return onScreen("pearl_back.png");
    };
    counter.updateAndShowPearlCounter();
    EXPECT_FALSE(seen());
    game().database.add(keys::totalPearls, 1);
    counter.updateAndShowPearlCounter();
    counter.hidePearlCounter();
    EXPECT_TRUE(seen()) << "it stays on a map";
    counter.hidePearlCounterAtOnce();
    EXPECT_FALSE(seen());
    counter.showPearlCounter();
    EXPECT_TRUE(seen());
}

class ScoreOnTheMap : public MapFixture {
protected:
    // Ten levels won without a score and 600 pearls, then a quick win of the third: three pearls due. It leaves the
    // results for the map.
    void winForThreePearls() {
        enter({.normal = 10, .pearls = 600});
        journey::enterLevel(driver(), 3);
        autoplay::playLevel(driver(), Campaign::normal, 3);
        // The division drops the remainder, so the win has to score from 750 to 999. With no other
        // score saved, that makes exactly three pearls.
        ASSERT_EQ(store().load(keys::totalScore) / 250, 3);
    }
    void nextToTheMap() const {
        driver().wait(3 * framesPerSecond);
        driver().tapOn("button_next.png");
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    }

    // The saved balance, as opposed to counter(), which is the text now drawn.
    int pearls() const { return store().load(keys::totalPearls); }
    std::string counter() const { return game().fonts.getFont(FontName::pearl)->text(); }
};

TEST_F(ScoreOnTheMap, ThePearlsOfTheTotalAreTheSlotsOnceItIsSavedHoweverTheGameGoesOn) {
    struct Way {
        std::string_view name;
        std::function<void()> leave;
        // Or the slot is entered again in the same run.
        bool startsAgain = true;
    };
    const auto backAsTheMapComes = [this] {
        nextToTheMap();
        // Four frames are too few for the pearls to arrive, so the map is left while they are
        // still due.
        driver().wait(4);
        pressBack(ScreenMode::showGameSelectScreen);
    };
    const std::vector<Way> ways{
        {"back to the slots as the map comes", backAsTheMapComes},
        {"back to the slots and in again", backAsTheMapComes, false},
        {"a quit from the map",
         [this] {
             nextToTheMap();
             driver().send(AppEvent::exit);
         }},
        {"a kill at the results", [] {}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way gets its own folder, so no save carries over to the next. The game is reset at
        // the end of the round, before the folder goes out of scope.
        const TempFolder installation;
        options.documents = installation.path();
        winForThreePearls();
        way.leave();
        if (way.startsAgain) launch();
        journey::enterSlot(driver(), 1);
        waitSeconds(10);
        EXPECT_EQ(pearls(), 603);
        EXPECT_EQ(counter(), "603");
        running.reset();
    }
}

// The counter leaves them out until each has flown to it, as when the count paid them.
TEST_F(ScoreOnTheMap, TheCountStillBringsThemInOneByOne) {
    winForThreePearls();
    EXPECT_EQ(pearls(), 603);
    nextToTheMap();
    EXPECT_EQ(counter(), "600");
    std::vector<std::string> shown{counter()};
    // Looking after each single frame records every value the counter takes, so a jump from 600 to
    // 602 would show up as a missing 601.
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
        driver().wait();
        if (counter() != shown.back()) shown.push_back(counter());
    }
    EXPECT_THAT(shown, testing::ElementsAre("600", "601", "602", "603"));
    EXPECT_EQ(pearls(), 603);
}

} // namespace
} // namespace inkaroo
