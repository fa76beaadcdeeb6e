/*
 * Plays the whole game by touches from a fresh installation, then checks that it shows 100%,
 * played its movies, rolled the credits and saved the hat.
 */
#include "autoplay/whole_game.h"
#include "support/game_fixture.h"

#include <set>

namespace inkaroo {
namespace {

using WholeGame = GameFixture;

TEST_F(WholeGame, IsPlayedByTouchesFromAFreshInstallationToAHundredPerCent) {
    options.platform = PlatformName::android;
    launch();
    std::set<std::string> movies;
    bool creditsRolled = false;
    // Movies and credits pass during play, so they are noted at every step instead of being looked
    // for at the end.
    const Subscription watching = driver().stepped.connect([&] {
        movies.insert(driver().device().movies().file());
        creditsRolled |= game().endcredits.creditsPlaying();
    });

    autoplay::playWholeGame(driver());

    EXPECT_THAT(driver().scene(), testing::Contains(testing::Field(&SceneEntry::name, testing::StartsWith("100%"))));
    EXPECT_THAT(movies,
                testing::IsSupersetOf({"movie_intro.mp4", "movie1.mp4", "movie2.mp4", "movie3.mp4", "movie4.mp4"}));
    EXPECT_TRUE(creditsRolled);
    EXPECT_EQ(game().database.load(keys::dress_hat_name, 1), "1");
}

} // namespace
} // namespace inkaroo
