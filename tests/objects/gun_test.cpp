/*
 * Has the hero pick up a gun and fire it, and checks the ammunition badge, the bullets, the robot
 * fish they hit and where the empty gun ends up. The fixture's constructor puts a gun with two
 * shots into the table, so a test can still change or remove it before the level starts. While
 * shots are left a tap fires and costs no move; after the last one a tap makes the hero swim
 * again.
 */
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

class Guns : public ObjectsFixture {
protected:
    Guns() { table.gun = {{.at = {320, 700}, .shots = 2}}; }

    void mountGun() {
        play();
        swimTo({320, 600});
        // A failed ASSERT leaves this helper only; the test that called it carries on.
        ASSERT_EQ(hero().mode(), HeroMode::gun);
        driver().wait(60);
    }

    std::string badge() const { return game().fonts.getFont(FontName::bulletCount)->text(); }
};

TEST_F(Guns, TapsShootForFreeUntilTheGunIsEmpty) {
    mountGun();
    const int movesLeft = moves();
    EXPECT_EQ(badge(), "2");

    driver().tap({100, 100});
    EXPECT_EQ(badge(), "1");
    driver().tap({500, 100});
    EXPECT_EQ(objects().bullet.itemList.size(), 2U);
    EXPECT_EQ(moves(), movesLeft);

    swimTo({320, 400});
    EXPECT_EQ(heroAt(), (Vec2{320, 400}));
    EXPECT_TRUE(onScreen("gun_snake.png"));
    driver().wait(120);
    EXPECT_TRUE(objects().gun.itemList.empty());
    EXPECT_TRUE(objects().bullet.itemList.empty());
    EXPECT_FALSE(onScreen("hud_ammo.png"));
}

// On the hero its position is (60, 4), which must not be taken for that point of the level.
TEST_F(Guns, AnEmptyGunIsNotMountedAgainInTheTopLeftCorner) {
    table.start = {60, 200};
    table.gun = {{.at = {60, 50}, .shots = 1}};
    play();
    swimTo({60, 50});
    driver().wait(60);
    ASSERT_EQ(hero().mode(), HeroMode::gun);

    driver().tap({600, 50});
    // (35, 35) is about 40 away from (60, 4), near enough for a mix-up of the two coordinate
    // systems to show as a second pickup sound.
    swimTo({35, 35});
    EXPECT_EQ(heroAt(), (Vec2{35, 35}));
    EXPECT_THAT(driver().takeSounds(), testing::Contains("item_pickup").Times(1));
}

TEST_F(Guns, ACannonsShotLeavesAnEmptyGunOnTheHero) {
    table.gun[0].shots = 1;
    table.cannon = {{.at = {460, 700}, .realrot = 270, .type = CannonType::blaster}};
    mountGun();
    const Ref<Group> gun = objects().gun.itemList.front().image;

    driver().tap({600, 700});
    // The first tap spends the only shot, so this one sends the hero off toward the blaster, which
    // fires at once.
    driver().tap({600, 700});
    ASSERT_TRUE(driver().waitUntil([&] { return objects().cannon.itemList.front().falling(); }, 10));
    EXPECT_EQ(gun->parent(), hero().group);
}

TEST_F(Guns, TheBadgeGoesWithALoadedGun) {
    mountGun();
    ASSERT_TRUE(onScreen("hud_ammo.png"));
    game().game_main.restartLevel();
    driver().wait(30);
    EXPECT_FALSE(onScreen("hud_ammo.png"));
}

TEST_F(Guns, ABulletBurstsOneRobotAndTheLastInnerFishOpensTheChest) {
    table.robotfish = {{.at = {320, 300}}, {.at = {320, 300}}};
    mountGun();

    // Both robots stand in the same place, yet one bullet may burst just one of them. The chest
    // has to stay shut until the second shot frees the last fish.
    driver().tap({320, 300});
    driver().wait(150);
    EXPECT_EQ(objects().fish_robot.itemList.size(), 1U);
    EXPECT_TRUE(objects().fish_robot.spentList.empty());
    EXPECT_EQ(game().finish.mode(), ChestMode::waitOpen);

    driver().tap({320, 300});
    EXPECT_TRUE(chestOpens());
}

TEST_F(Guns, ARobotRoamsItsBandAndRamsAHeroInIt) {
    table.robotfish = {{.at = {-53, 820}, .maxSpeed = 5, .minY = 780}};
    table.start = {320, 300};
    // The fixture's gun at (320, 700) lies on the hero's way down into the band and would be
    // picked up.
    table.gun = {};
    play();
    const Ref<Group> robot = objects().fish_robot.itemList.front().image;
    // The robot may stray above its minY of 780, but not by more than 100.
    EXPECT_FALSE(driver().waitUntil([&] { return robot->y < 680; }, 1200));

    driver().tap({320, 840});
    EXPECT_TRUE(driver().waitUntil([&] { return hero().animationMode() == HeroAnim::hit; }));
    EXPECT_EQ(objects().fish_robot.itemList.size(), 1U);
}

TEST_F(Guns, ARobotInTheCornerCannotReachAHeroInACannon) {
    table.robotfish = {{.at = {10, 10}}};
    table.cannon = {{.at = {100, 800}, .rotspeed = 1}};
    play();
    swimTo({100, 800});

    EXPECT_FALSE(driver().waitUntil([&] { return hero().mode() != HeroMode::inCannon; }, 120));
}

} // namespace
} // namespace inkaroo
