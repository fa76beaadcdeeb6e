/*
 * Plays the same random touches in the solver's model and in the running game and compares them
 * after each touch. The model moves first and tells how many frames the move took; the game is
 * then run for just as long. Fish left, stage and the hero's place must agree, or the solver's
 * findings would not hold for the game.
 */
#include "solver/model.h"

#include "autoplay/attempt.h"
#include "levels/every_level.h"
#include "support/game_fixture.h"

namespace inkaroo::solver {
namespace {

// The levels in which chance has no say.
std::vector<LevelId> settledLevels() {
    std::vector<LevelId> levels = everyLevel();
    // Levels without fish, without a move limit or with robot fish go, as do those with a cannon
    // whose realrot tests as false.
    std::erase_if(levels, [](const LevelId& id) {
        const LevelData level = id.table();
        return level.fish.empty() || level.noMoves || !level.robotfish.empty() ||
               std::ranges::any_of(level.cannon, [](const CannonEntry& cannon) { return !cannon.realrot; });
    });
    return levels;
}

class SolverModel : public GameFixture, public testing::WithParamInterface<LevelId> {};

// What the solver says of a level is only as good as this.
TEST_P(SolverModel, KeepsStepWithTheGameThroughRandomTouches) {
    constexpr int attempts = 8;
    const Model model{GetParam().table()};
    startLevel(GetParam().campaign, GetParam().number);
    // The fixed seed repeats the same touches in each run, so a failure can be reproduced from the
    // attempt and touch in its trace.
    Random random{7};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        State state = model.start();
        for (int touch = 0; touch < 20 && (state.stage == Stage::resting || state.stage == Stage::loaded); ++touch) {
            const int pause = random.integer(1, 60);
            const Vec2 tap{random.between(0, 640), random.between(0, 846)};
            SCOPED_TRACE(testing::Message() << "attempt " << attempt << ", touch " << touch);
            model.wait(state, pause);
            driver().wait(pause);

            // Kept from before the move: if the model goes from frame 100 to 140, the game is run
            // for 40.
            const int frame = state.frame;
            if (state.stage == Stage::loaded)
                model.fire(state);
            else
                model.swim(state, tap);
            driver().tap(tap);
            driver().wait(state.frame - frame);

            // The model keeps its fish as bits, one for each fish left, so the set bits are
            // counted.
            ASSERT_EQ(game().level_objects.fish.itemList.size(), std::popcount(state.fish));
            ASSERT_EQ(autoplay::isPlaying(game()), state.stage == Stage::resting || state.stage == Stage::loaded);
            ASSERT_EQ(autoplay::holderOf(game()) != nullptr, state.stage == Stage::loaded);
            if (state.stage == Stage::resting) {
                ASSERT_EQ(game().inko.mode(), HeroMode::waitMove);
                ASSERT_LT(getDist(game().inko.image->position() - state.hero), 1e-6);
            }
        }
        // The next attempt starts from a fresh model state, so the game must be back in play at
        // the level's start too.
        game().game_main.restartLevel();
        ASSERT_TRUE(driver().waitUntil([&] { return game().settings.mode == ScreenMode::inGame; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Campaigns, SolverModel, testing::ValuesIn(settledLevels()), testing::PrintToStringParamName());

} // namespace
} // namespace inkaroo::solver
