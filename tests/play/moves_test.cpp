/*
 * Checks how touches become moves: which points count, how far a frame carries the hero, how taps
 * queue up and what they cost. The arena gives nine moves unless told otherwise and starts the
 * hero at (320, 480), and the expected places follow from that.
 */
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

using Moves = PlayFixture;

TEST(Playfield, LeavesOutTheBottomEdgeAndTheButtonCorners) {
    // The points lie just inside the borders, and those of the next loop just outside: x = 144 is
    // in at the height of the buttons, 143 is out.
    for (const Vec2 point : {Vec2{0, 0}, {144, 847}, {516, 940}, {640, 846}}) EXPECT_TRUE(isInPlayfield(point));
    for (const Vec2 point : {Vec2{143, 847}, {517, 900}, {320, 941}, {-1, 9}, {641, 9}})
        EXPECT_FALSE(isInPlayfield(point));
}

TEST_F(Moves, TheHeroSwimsFourteenUnitsAFrameAndEndsOnTheTarget) {
    startLevel(arena());
    // The way is 49 units: three steps of 14 reach 362, and the fourth is cut to the 7 that are
    // left.
    driver().tap({369, 480});
    EXPECT_EQ(moves(), 8);
    driver().wait(3);
    EXPECT_EQ(heroAt(), (Vec2{362, 480}));
    driver().wait();
    EXPECT_EQ(heroAt(), (Vec2{369, 480}));
    EXPECT_EQ(hero().mode(), HeroMode::waitMove);
}

TEST_F(Moves, TargetsAreClampedAndRounded) {
    startLevel(arena());
    swimTo({0, 0});
    EXPECT_EQ(heroAt(), (Vec2{35, 35}));
    swimTo({100.5, 200.4});
    EXPECT_EQ(heroAt(), (Vec2{101, 200}));
}

TEST_F(Moves, QueuedTapsAreSpentAtOnceAndSwumInOrderFromOneStepPastEachTarget) {
    startLevel(arena());
    driver().tap({369, 480});
    driver().tap({383, 700});
    EXPECT_EQ(moves(), 7);
    driver().wait(4);
    // With a move waiting, the hero does not stop on 369 but goes one step further, to 383. The
    // second target has the same x, so that leg runs straight down.
    EXPECT_EQ(heroAt(), (Vec2{383, 480}));
    ASSERT_TRUE(reaches(HeroMode::waitMove));
    EXPECT_EQ(heroAt(), (Vec2{383, 700}));
}

TEST_F(Moves, MoreTapsThanBubblesAreAllSwum) {
    startLevel(arena(20));
    for (int i = 1; i <= 14; ++i) driver().tap({100.0 + 100 * (i % 2), 300.0 + i});
    ASSERT_TRUE(reaches(HeroMode::waitMove));
    // The last tap is i = 14, which gives x = 100 and y = 314.
    EXPECT_EQ(heroAt(), (Vec2{100, 314}));
    EXPECT_EQ(game().moveBubbles.lastBubble(), nullptr);
}

TEST_F(Moves, AimingTurnsTheShortWayAndSpendsNothing) {
    startLevel(arena());
    hero().image->rotation = 170;
    driver().touch(TouchPhase::began, heroAt() + polar(-170, 200));
    driver().wait(20);
    // From 170 to -170 the short way is 20 forwards. The angle runs on to 190 instead of jumping
    // to -170.
    EXPECT_NEAR(hero().image->rotation, 190, 1e-6);
    EXPECT_EQ(moves(), 9);
}

TEST_F(Moves, AGunShootsForFreeUntilItIsEmpty) {
    LevelData level = arena();
    level.gun = {{.at = {320, 300}, .shots = 2}};
    startLevel(level);
    swimTo({320, 300});
    ASSERT_EQ(hero().mode(), HeroMode::gun);
    for (int shot = 0; shot < 2; ++shot) {
        driver().wait(30);
        driver().tap({100, 300});
    }
    // Reaching the gun cost one of the nine moves, and the two shots cost none. With the gun
    // empty, the next tap is a paid move again.
    EXPECT_EQ(moves(), 8);
    swimTo({100, 600});
    EXPECT_EQ(moves(), 7);
    EXPECT_EQ(heroAt(), (Vec2{100, 600}));
}

TEST_F(Moves, TheSecondLevelCountsDownTheLastMoves) {
    startLevel(Campaign::normal, 2);
    swimTo({300, 760});
    swimTo({200, 760});
    driver().wait(120);
    EXPECT_TRUE(onScreen("1 move left!"));
}

} // namespace
} // namespace inkaroo
