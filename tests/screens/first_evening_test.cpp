/*
 * Plays the opening of the game as a player would, from the intro movie through four levels, the
 * first pearl and two taxi rides, then closes the game and starts it again. The journey helpers do
 * the steps on each screen and autoplay plays the levels. The second start must show the same
 * score, pearls, progress and place of the hero.
 */
#include "autoplay/play_level.h"
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

class FirstEvening : public MapFixture {
protected:
    void win(int level) const {
        journey::enterLevel(driver(), level);
        autoplay::playLevel(driver(), Campaign::normal, level);
        journey::leaveResults(driver());
    }
};

// Nothing but touches and keys reaches the game here.
TEST_F(FirstEvening, LeadsFromAFreshInstallationToTheTempleAndIsAllThereAfterARestart) {
    // The run needs a platform that both shows the intro movie and has a back key to leave by.
    options.platform = PlatformName::android;
    startUp();
    EXPECT_EQ(movie(), "movie_intro.mp4");
    journey::enterSlot(driver(), 2);
    journey::passMoveTutorial(driver());

    for (const int level : {1, 2, 3}) win(level);
    ASSERT_TRUE(appears("catch_the_pearl.png"));
    journey::catchFirstPearl(driver());
    win(4);

    journey::takeTaxi(driver());
    EXPECT_EQ(store().levelType(), MapType::maya);
    journey::takeTaxi(driver());
    swimTo({200, 500});
    pressBack(ScreenMode::showGameSelectScreen);
    // Read before the game exits, to be compared with the slot screen after the restart.
    const int score = store().load(keys::totalScore, 2);
    const int pearls = store().load(keys::totalPearls, 2);
    EXPECT_GT(score, 0);
    EXPECT_GT(pearls, 0);
    driver().press(Key::back);
    driver().press(Key::back);
    ASSERT_TRUE(driver().device().exited());

    startUp();
    EXPECT_EQ(movie(), "");
    journey::reachSlots(driver());
    // The bars around a figure keep it from matching inside a longer number, as 12 would in 120.
    for (const std::string& figure : {std::to_string(score), std::to_string(pearls), std::string{"8%"}})
        EXPECT_TRUE(onScreen(" |" + figure + "| ")) << figure;

    journey::enterSlot(driver(), 2);
    EXPECT_EQ(heroAt(), (Vec2{200, 500}));
    EXPECT_EQ(game().settings.levelProgress, 4);
    for (const char* file : {"taxi_stop.png", "shopturtlesheet.png", "movie.png", "level_locked.png"})
        EXPECT_TRUE(appears(file)) << file;
}

} // namespace
} // namespace inkaroo
