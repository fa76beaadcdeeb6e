/*
 * Each test starts an effect in a loaded game, steps whole frames with run and then finds the
 * effect's images by their file name through shown. Sixty frames make a second, so the frame
 * counts stand for durations.
 */
#include "effects/hit.h"
#include "effects/particle_methods.h"
#include "support/loaded_game.h"

#include <set>

namespace inkaroo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Impacts = LoadedGame;

TEST_F(Impacts, AFlashGrowsAndFadesInAFifthOfASecondAndFiresOnce) {
    const Census before = game.engine.census();
    HitFlash flash = game.hit.onAdd(2);
    EXPECT_THAT(shown("hit.png"), IsEmpty());

    game.hit.initHit(flash, {100, 200});
    // Six frames of a sixtieth of a second make the hundred milliseconds checked below.
    run(6);
    ASSERT_THAT(shown("hit.png"), SizeIs(1));
    const Image& star = *shown("hit.png").front();
    EXPECT_EQ(star.position(), (Vec2{100, 200}));
    // A hundred milliseconds in: half grown, and a sixth of the way into its fade.
    EXPECT_NEAR(star.xScale, 1.1, 0.2);
    EXPECT_NEAR(star.alpha, 0.83, 0.15);

    // Thirteen frames in all are 217 ms, just past the fifth of a second.
    run(7);
    EXPECT_THAT(shown("hit.png"), IsEmpty());
    // The flash is spent although the test still holds it: a second start shows nothing and adds
    // nothing to the census.
    game.hit.initHit(flash, {100, 200});
    run(1);
    EXPECT_THAT(shown("hit.png"), IsEmpty());
    EXPECT_EQ(game.engine.census(), before);
}

// A door that a hero breaks while swimming straight up.
TEST_F(Impacts, DebrisRisesWithItsOwnShareOfTheSpeedFallsBackAndGoesBelowTheScreen) {
    ParticleList pieces = game.particle_methods.lockAndChains();
    game.particle_methods.initFall(pieces, {300, 500}, {0, -14});
    // The call empties the caller's list, so the pieces no longer hang on this local variable.
    EXPECT_THAT(pieces, IsEmpty());

    const auto chains = [this] {
        std::vector<Vec2> points;
        for (const Image* piece : shown("chain")) points.push_back(piece->position());
        return points;
    };
    run(1);
    const std::vector<Vec2> launched = chains();
    ASSERT_THAT(launched, SizeIs(7));
    run(1);
    const std::vector<Vec2> next = chains();
    ASSERT_THAT(next, SizeIs(7));
    std::set<double> steps;
    for (std::size_t piece = 0; piece < next.size(); ++piece) {
        // Both lists must hold the chains in the same order, or this would subtract two different
        // pieces.
        const Vec2 step = next[piece] - launched[piece];
        EXPECT_EQ(step.x, 0);
        // Its share of the speed, and what is left of the kick.
        EXPECT_THAT(step.y, testing::AllOf(testing::Ge(-14 - 7), testing::Le(-7)));
        steps.insert(step.y);
    }
    EXPECT_GT(steps.size(), 1U) << "each piece draws its own share";

    // This is frame 46 of the fall; y grows downward, so a larger y means lower than at launch.
    run(44);
    const std::vector<Vec2> later = chains();
    ASSERT_THAT(later, SizeIs(7)) << "no piece is gone before it has come down";
    for (std::size_t piece = 0; piece < later.size(); ++piece) EXPECT_GT(later[piece].y, launched[piece].y);
    run(40);
    EXPECT_THAT(shown("chain"), IsEmpty());
    EXPECT_THAT(shown("lock"), IsEmpty());
}

} // namespace
} // namespace inkaroo
