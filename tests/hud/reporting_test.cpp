/*
 * Plays short sessions through the driver and checks what the game reports about them: lines of
 * the analytics log, and scores handed to the phone. The level tests press buttons in a running
 * level and compare what events() filters from the log. Where a whole list is compared, a report
 * that is added, dropped or moved fails the test. The score test plays nothing and calls the total
 * directly.
 */
#include "autoplay/journey.h"
#include "support/loaded_game.h"
#include "support/play_fixture.h"

#include <sstream>

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Only phones keep analytics.
class LevelEvents : public PlayFixture {
protected:
    void SetUp() override {
        options.platform = PlatformName::android;
        enterSlot();
    }

    // The events that name a level.
    std::vector<std::string> events() const {
        // The log holds one event to a line. A line such as "normal level_1started" is kept; one
        // that ends in "level_map" also contains "level_" and has to be dropped separately.
        std::vector<std::string> names;
        std::istringstream log{folder.read("analytics.log")};
        for (std::string name; std::getline(log, name);)
            if (name.find("level_") != std::string::npos && !name.ends_with("level_map")) names.push_back(name);
        return names;
    }

    void acceptHintOffer() const {
        driver().wait(120);
        driver().tapOn("button_help.png");
        journey::answerPopup(driver(), PopupButton::confirm);
    }
};

TEST_F(LevelEvents, TheResultsAndTheirButtonsAreLogged) {
    startLevel(Campaign::normal, 1);
    winFirstLevel();
    driver().tapOn("button_retry.png");
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    winFirstLevel();
    driver().tapOn("button_next.png");
    // A restart logs the level's start before the click that caused it, and the next button is
    // logged as the way to the map.
    EXPECT_THAT(events(),
                ElementsAre("normal level_1started", "normal screen_results_level_1", "normal level_1started",
                            "normal screen_results_level_1_button_retry_clicked", "normal screen_results_level_1",
                            "normal screen_results_level_1_button_to_map_clicked"));
}

TEST_F(LevelEvents, TheHudsButtonsAndAHintsPurchaseAreLogged) {
    // The balance is exactly the price, so confirming the offer ends in a purchase. The shop test
    // saves no balance and meets a second popup instead.
    game().database.save(keys::totalPearls, hintCost);
    startLevel(Campaign::maya, 8);
    acceptHintOffer();
    pressGuarded("button_retry.png");
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    pressGuarded("button_quit.png");
    EXPECT_THAT(events(),
                ElementsAre("maya level_8started", "maya ingame_level_8_button_hint", "maya hint_popup_buy_level_8",
                            "maya hint_popup_bought_level_8", "maya level_8started", "maya ingame_level_8_button_retry",
                            "maya ingame_level_8_button_quit"));
}

TEST_F(LevelEvents, TheWayToTheShopIsLoggedUnderTheCampaignThatWasLeft) {
    startLevel(Campaign::maya, 8);
    acceptHintOffer();
    journey::answerPopup(driver(), PopupButton::confirm);
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    EXPECT_EQ(game().database.levelType(), MapType::shopGame);
    EXPECT_THAT(events(), testing::Contains("maya hint_popup_to_shop_level_8"));
    EXPECT_FALSE(onScreen("moves_count.png"));
    EXPECT_FALSE(onScreen("prof.png"));
}

using ScoreSubmission = LoadedGame;

TEST_F(ScoreSubmission, TheTotalIsSentOnlyWhenItRisesAboveTheSavedOne) {
    enterNewSlot();
    game.database.save(keys::totalScore, 400);
    TotalScore& total = game.totalScore;
    total.init();
    // The sum runs 300, 500, 500, 550 against the saved 400: the first stays below it and the
    // third repeats the second, so two are sent.
    total.saveLevelScore(Campaign::normal, 1, 300);
    total.saveLevelScore(Campaign::maya, 1, 200);
    total.saveLevelScore(Campaign::maya, 1, 200);
    total.saveLevelScore(Campaign::normal, 1, 350);
    EXPECT_THAT(phone.scores, ElementsAre(Pair("grp.inko_total_score", 500), Pair("grp.inko_total_score", 550)));
}

} // namespace
} // namespace inkaroo
