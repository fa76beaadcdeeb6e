/*
 * Checks the chest, the pointing finger and the hero inside a running game. The tests start a
 * level or enter a slot, call the actor directly, and then read its state, the pictures on screen
 * or the sounds played. Waits are counted in frames, so a change in an animation's length can fail
 * them.
 */
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

using Actors = PlayFixture;

TEST_F(Actors, OnlyTheLastTargetFliesInAndItsLandingBurstsTheLock) {
    LevelData level = arena();
    level.fish = {{.at = {60, 60}}, {.at = {320, 60}}, {.at = {580, 60}}};
    startLevel(level);
    Chest& chest = game().finish;
    // Three fish need three hits: only the third call returns true, and the lock is still there
    // after it.
    EXPECT_FALSE(chest.checkFishHit());
    EXPECT_FALSE(chest.checkFishHit());
    EXPECT_TRUE(chest.checkFishHit());
    EXPECT_TRUE(onScreen("lock_chest.png"));

    // Empties the record, so that the sounds checked below come from the landing alone.
    driver().takeSounds();
    chest.checkFishHit({15, 0});
    EXPECT_EQ(chest.clipGroup->position(), (Vec2{-30, -30}));
    EXPECT_EQ(chest.mode(), ChestMode::opened);
    EXPECT_FALSE(onScreen("lock_chest.png"));
    EXPECT_THAT(driver().takeSounds(), testing::IsSupersetOf({"cinemaSwoosh", "gateOpen"}));
}

TEST_F(Actors, TheFingerPointsAtTheOpenChestAtOnceOnlyInTheVeryFirstLevel) {
    struct Case {
        Campaign campaign;
        int level;
        bool early;
        bool late;
    };
    // The second wait follows on from the first. In level 2 the finger is absent for 420 frames
    // and appears within the next 120.
    const Case cases[] = {
        {Campaign::normal, 1, true, true}, {Campaign::maya, 1, false, false}, {Campaign::normal, 2, false, true}};
    for (const auto& [campaign, level, early, late] : cases) {
        const auto seenWithin = [this](int frames) {
            return driver().waitUntil([this] { return onScreen("point_finger.png"); }, frames);
        };
        enterSlot();
        startLevel(campaign, level);
        game().finish.doOpenChest({});
        EXPECT_EQ(seenWithin(420), early) << level;
        EXPECT_EQ(seenWithin(120), late) << level;
    }
}

TEST_F(Actors, TheDanceEndsSoonerForAHeroThatWaitedOnTheChest) {
    for (const auto& [mode, frames] : {std::pair{HeroMode::moving, 83}, {HeroMode::waitFinish, 59}}) {
        enterSlot();
        startLevel(arena());
        hero().setMode(mode);
        bool done = false;
        hero().finish([&] { done = true; });
        // Stopping one frame short and then waiting one more pins the end to the exact frame.
        driver().wait(frames - 1);
        EXPECT_FALSE(done);
        driver().wait();
        EXPECT_TRUE(done);
        EXPECT_FALSE(hero().image->visible);
    }
}

TEST_F(Actors, TheHerosSizeAndSpeedFollowTheMap) {
    struct Case {
        MapType map;
        double scale;
        double speed;
    };
    const Case cases[] = {{MapType::normal, 0.75, 6},
                          {MapType::maya, 0.55, 4},
                          {MapType::shopMain, 1.5, 14},
                          {MapType::shopHats, 1.15, 10}};
    enterSlot();
    for (const auto& [map, scale, speed] : cases) {
        // Saved before the reset, as the saved level type is all that sets these cases apart.
        game().database.save(keys::levelType, map);
        hero().reset(HeroType::levelSelect, Vec2{100, 500});
        // The target is level with the hero, so the whole speed shows in the x of the velocity.
        hero().setMoveTween({500, 500});
        EXPECT_EQ(hero().image->xScale, scale);
        EXPECT_EQ(hero().velocity().x, speed);
    }
}

TEST_F(Actors, ARobotFishPushesTheHeroOnlyAlongAxesThatHaveRoom) {
    startLevel(arena());
    hero().image->setPosition({40, 480});
    hero().robotHit({-4, 6});
    // The push of 6 downwards moves the hero by 9, while the push to the left does not move it at
    // all from x 40.
    EXPECT_EQ(heroAt(), (Vec2{40, 489}));
    EXPECT_EQ(hero().animationMode(), HeroAnim::hit);
}

} // namespace
} // namespace inkaroo
