/*
 * Plays levels with one or two cannons in them and checks how the cannon turns, patrols and fires,
 * and what that does to the hero. Tests fill the level table first and then call play(), which
 * starts the level from it. Swimming into a cannon loads it, and a later tap or the end of a touch
 * fires it, except for a blaster, which needs neither. cannon() takes the front of the live list,
 * so a cannon must still be in there.
 */
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

class Cannons : public ObjectsFixture {
protected:
    CannonItem& cannon() const { return objects().cannon.itemList.front(); }

    // Moves the game on by 200 frames and returns the longest sideways step in them. The patrol
    // has to reach its limit within that time, or the result stays below it.
    double topSpeed() const {
        double fastest = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const double before = cannon().image->x;
            driver().wait();
            fastest = std::max(fastest, std::abs(cannon().image->x - before));
        }
        return fastest;
    }
};

TEST_F(Cannons, ABlasterFiresAtOnceAndDropsOutAfterItsLastShot) {
    table.cannon = {{.at = {320, 500}, .realrot = 180, .type = CannonType::blaster}};
    play();
    const Ref<Group> blaster = cannon().image;
    swimTo({320, 300});

    // The hero flew level to the left as far as x 35, while the blaster went the other way, from
    // 320 past 500.
    EXPECT_EQ(hero().image->x, 35);
    EXPECT_NEAR(hero().image->y, 500, 1e-6);
    EXPECT_GT(blaster->x, 500);
    EXPECT_TRUE(driver().waitUntil([&] { return objects().cannon.itemList.empty(); }, 120));
}

TEST_F(Cannons, ATurningCannonTurnsOnlyWhileItHoldsTheHeroAndATapFiresItForFree) {
    table.cannon = {{.at = {320, 500}, .shots = 2, .realrot = 0, .rotspeed = 3}};
    play();
    swimTo({320, 300});
    const int movesLeft = moves();

    driver().touch(TouchPhase::began, {50, 50});
    driver().wait(30);
    ASSERT_EQ(hero().mode(), HeroMode::inCannon);
    driver().touch(TouchPhase::ended, {50, 50});
    driver().wait(5);

    // 30 frames at 3 degrees make 90, so the cannon neither turned before the hero came nor after
    // the shot. The hero then went down 14 in each of 5 frames.
    EXPECT_EQ(cannon().image->rotation, 90);
    EXPECT_NEAR(hero().image->x, 320, 1e-6);
    EXPECT_NEAR(hero().image->y, 500 + 5 * 14, 1e-6);
    EXPECT_EQ(moves(), movesLeft);
}

TEST_F(Cannons, ThePatrolsLimitFollowsItsLoadAndRisesAtEachEntry) {
    const Patrol patrol{.accel = 0.5, .maxXspeed = 2, .xMin = 200, .xMax = 440, .inCannonSpeed = 4};
    table.cannon = {{.at = {320, 500},
                     .shots = 3,
                     .realrot = 90,
                     .patrol = patrol,
                     .type = CannonType::autoMove,
                     .speedMultiplier = 1.5,
                     .speedMultiplierSpeed = 0.5}};
    play();
    EXPECT_NEAR(topSpeed(), 2 * 1.5, 1e-9);

    driver().tap({320, 500});
    ASSERT_TRUE(driver().waitUntil([&] { return hero().mode() == HeroMode::inCannon; }));
    // The multiplier starts at 1.5 and the entry adds 0.5, so the loaded limit is 4 * 2 = 8. After
    // the shot the multiplier stays at 2 and the base falls back to 2, which gives 4.
    EXPECT_NEAR(topSpeed(), 4 * 2, 1e-9);

    driver().tap({50, 50});
    // topSpeed() keeps the longest step, so without this pause it could still catch the faster
    // frames from before the shot.
    driver().wait(20);
    EXPECT_NEAR(topSpeed(), 2 * 2, 1e-9);
}

TEST_F(Cannons, DrawTheirBarrelAtTheScaleThatTheirTableGives) {
    table.cannon = {{.at = {160, 400}, .realrot = 0, .type = CannonType::blaster},
                    {.at = {480, 400}, .realrot = 0, .type = CannonType::blaster, .scale = 1.5}};
    play();
    // The barrel is the widest picture of a cannon; its eye is smaller.
    const auto barrelWidth = [this](double x) {
        double widest = 0;
        // The cannons stand 320 apart, so a reach of 100 to either side takes in the pictures of
        // one of them.
        for (const SceneEntry& entry : driver().scene())
            if (entry.name.starts_with("cannon_spritesheet") && std::abs(entry.bounds.centre().x - x) < 100)
                widest = std::max(widest, entry.bounds.width);
        return widest;
    };
    EXPECT_NEAR(barrelWidth(480) / barrelWidth(160), 1.5, 1e-9);
}

TEST_F(Cannons, ARestartFreesTheHeroFromItsCannon) {
    table.cannon = {{.at = {320, 500}, .rotspeed = 3}};
    play();
    swimTo({320, 300});
    int calls = 0;
    const Subscription listening = cannon().destroyedHolding.connect([&] { ++calls; });

    game().game_main.restartLevel();
    driver().wait(120);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hero().image->shown());
    swimTo({100, 700});
    EXPECT_EQ(heroAt(), (Vec2{100, 700}));
}

} // namespace
} // namespace inkaroo
