/*
 * Places a few objects in an arena by hand, sends the hero through them with taps and checks what
 * the contact did to its mode, its place, the sounds or the objects left. The level has to be
 * filled in before startLevel, which builds the game from it. Distances are worked out from a hero
 * that starts at (320, 480) and swims 14 units a frame.
 */
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

using Collisions = PlayFixture;

CannonEntry blaster(Vec2 at, double heading) {
    return {.at = at, .shots = 9, .realrot = heading, .type = CannonType::blaster};
}

// The path along x = 320 passes the second fish at a distance of 60. With scale 1 on the first
// fish that is too far and both stay. With scale 2 on the first alone, the second is caught
// although its own scale is unchanged.
TEST_F(Collisions, TheFirstFishLendsItsRadiusToTheOthers) {
    for (const double firstScale : {1.0, 2.0}) {
        LevelData level = arena();
        level.fish = {{.at = {580, 60}, .scale = firstScale}, {.at = {380, 300}}};
        enterSlot();
        startLevel(level);
        swimTo({320, 200});
        EXPECT_EQ(game().level_objects.fish.itemList.size(), firstScale == 1 ? 2 : 1);
    }
}

TEST_F(Collisions, AWallAndALockedDoorTogetherStopTheHeroOnce) {
    LevelData level = arena();
    level.walls = {{.at = {330, 300}}};
    level.doors = {{.at = {310, 300}}};
    startLevel(level);
    driver().takeSounds();
    for (const Vec2 point : {Vec2{320, 100}, {100, 600}, {500, 600}}) driver().tap(point);
    EXPECT_TRUE(driver().waitUntil([this] { return heroAt().x < 105; })) << "the second move was skipped";
    EXPECT_THAT(driver().takeSounds(), testing::Contains("wallHit").Times(1));
}

TEST_F(Collisions, AKeyOpensOneDoor) {
    LevelData level = arena();
    level.keys = {{.at = {320, 420}}};
    level.doors = {{.at = {250, 300}}, {.at = {250, 150}}};
    startLevel(level);
    swimTo({320, 40});
    EXPECT_EQ(game().level_objects.door.itemList.size(), 1);
    // The key taken at y = 420 went on the door at 300, so the one at 150 stops the hero. It moves
    // in steps of 14, hence the tolerance.
    EXPECT_NEAR(heroAt().y, 150 + 15 + Hero::headCollisionPoint, 14);
}

TEST_F(Collisions, AJellyfishThrowsTheHeroBackToTheBorder) {
    LevelData level = arena();
    level.jellyfish = {{.at = {560, 480}, .flipH = true}};
    startLevel(level);
    swimTo({600, 480});
    EXPECT_EQ(heroAt().x, 35);
    EXPECT_EQ(hero().mode(), HeroMode::waitMove);
}

TEST_F(Collisions, AFlightBetweenFacingJellyfishEndsAfterTwentyBounces) {
    LevelData level = arena();
    level.jellyfish = {{.at = {560, 480}, .flipH = true}, {.at = {80, 480}}};
    startLevel(level);
    driver().takeSounds();
    swimTo({600, 480});
    EXPECT_THAT(driver().takeSounds(), testing::Contains("boing").Times(20));
    swimTo({320, 800});
    EXPECT_EQ(heroAt(), (Vec2{320, 800}));
}

// Each object is out of reach one step before the target, and within reach on it.
TEST_F(Collisions, WhatLiesOnTheVeryEndOfAMoveKeepsTheHero) {
    // A blaster or a jellyfish sends the hero on at once, so moving is expected there, while a
    // move that ends on nothing gives waitMove.
    struct Case {
        void (*place)(LevelData&);
        HeroMode expected;
    };
    const Case cases[] = {
        {[](LevelData& level) {
             level.cannon = {{.at = {320, 245}, .rotspeed = 1}};
         },
         HeroMode::inCannon},
        {[](LevelData& level) {
             level.cannon = {blaster({320, 245}, 0)};
         },
         HeroMode::moving},
        {[](LevelData& level) {
             level.jellyfish = {{.at = {275, 180}}};
         },
         HeroMode::moving},
        {[](LevelData& level) {
             level.gun = {{.at = {320, 305}}};
         },
         HeroMode::gun},
        {[](LevelData& level) {
             // With a fish still to come, the hero on the chest would be in waitFinish instead.
             level.fish.clear();
             level.finish = {320, 240};
         },
         HeroMode::finish},
    };
    for (const auto& [place, expected] : cases) {
        LevelData level = arena();
        place(level);
        enterSlot();
        startLevel(level);
        // From 480 to 340 it is ten steps of 14: nine frames bring the hero to 354, and the tenth
        // puts it on the target.
        driver().tap({320, 340});
        driver().wait(9);
        ASSERT_EQ(heroAt().y, 354);
        ASSERT_EQ(hero().mode(), HeroMode::moving);
        driver().wait();
        EXPECT_EQ(hero().mode(), expected);
    }
}

TEST_F(Collisions, AHeroOnTheChestIgnoresTapsAndDancesWhenTheLastFishLands) {
    LevelData level = arena();
    // Scale 7 lets the fish be caught although it lies 210 units beside the path, so the level can
    // finish without another move.
    level.fish = {{.at = {530, 250}, .scale = 7}};
    level.finish = {320, 250};
    startLevel(level);
    swimTo({320, 250});
    ASSERT_EQ(hero().mode(), HeroMode::waitFinish);
    driver().tap({100, 700});
    EXPECT_EQ(hero().mode(), HeroMode::waitFinish);
    EXPECT_EQ(moves(), 8);
    EXPECT_TRUE(reaches(HeroMode::finish, 600));
}

TEST_F(Collisions, OnePassEntersOneCannonAndNeverTheOneThatJustFired) {
    LevelData level = arena();
    level.cannon = {blaster({320, 300}, 0), blaster({345, 300}, 0), {.at = {405, 300}, .rotspeed = 1}};
    startLevel(level);
    std::vector<const Attachment*> entered;
    const Subscription watching = hero().cannonEvent.connect([&](Passage way) {
        if (way == Passage::enter) entered.push_back(hero().attachedToObject());
    });
    driver().tap({330, 300});
    for (int frame = 0; frame < 60; ++frame) {
        const std::size_t before = entered.size();
        driver().wait();
        EXPECT_LE(entered.size(), before + 1);
    }
    EXPECT_GE(entered.size(), 2);
    // Equal neighbours would mean that a cannon took back the hero it had just fired. Returning to
    // it by way of another cannon is allowed.
    EXPECT_EQ(std::ranges::adjacent_find(entered), entered.end());
}

TEST_F(Collisions, AGunReachedWithTheLastMoveLosesTheLevel) {
    LevelData level = arena(1);
    level.gun = {{.at = {320, 300}}};
    startLevel(level);
    swimTo({320, 100});
    EXPECT_TRUE(lost());
    EXPECT_NEAR(heroAt().y, 300, 5);
}

} // namespace
} // namespace inkaroo
