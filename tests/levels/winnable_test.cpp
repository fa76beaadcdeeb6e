/*
 * Plays each level that everyLevel() lists to its win by scripted touches, once for each of three
 * seeds, and checks the final screen, the stored level mode and the number of attempts.
 */
#include "autoplay/play_level.h"

#include "levels/every_level.h"
#include "support/game_fixture.h"

namespace inkaroo {
namespace {

class Level : public GameFixture, public testing::WithParamInterface<LevelId> {};

TEST_P(Level, IsWonByTouchesUnderSeveralSeeds) {
    const auto [campaign, number] = GetParam();
    const LevelData table = GetParam().table();
    for (seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is also the slot number, so the three passes over one level use slots 1, 2 and
        // 3.
        enterSlot(static_cast<int>(seed));
        game().database.save(keys::totalPearls, 10);
        driver().startLevel(campaign, number);

        // The count of tries that the win took; 1 means that the first one succeeded.
        const int attempts = autoplay::playLevel(driver(), campaign, number);

        EXPECT_EQ(game().settings.mode, ScreenMode::showResults);
        EXPECT_EQ(game().database.load(keys::levelMode(campaign, number)), LevelMode::played);
        // Only robot fish and bosses may spoil an attempt.
        EXPECT_TRUE(attempts == 1 || !table.robotfish.empty() || !table.boss.empty()) << attempts << " attempts";
        RecordProperty("attemptsWithSeed" + std::to_string(seed), attempts);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaigns, Level, testing::ValuesIn(everyLevel()), testing::PrintToStringParamName());

} // namespace
} // namespace inkaroo
