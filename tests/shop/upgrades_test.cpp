/*
 * Tests the four upgrades in levels: the lasers for aiming, gun and cannon, and the companion that
 * slows cannons. Most tests put upgrades on directly through wear() and start a small arena with
 * one gun or cannon; the last one buys them and plays real levels. The lasers share one beam, so
 * its colour tells which is acting. The companion is followed through its mode, its position and
 * the multiplier of the cannon it rides. Upgrades are put on before the level starts.
 */
#include "support/progress_fixture.h"

namespace inkaroo {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Vec2 ahead{320, 250};
// The cannon moves between x = 200 and 440, with `ahead` halfway at 320.
const Patrol patrol{.accel = 0.2, .maxXspeed = 3, .xMin = 200, .xMax = 440};

class Upgrades : public ProgressFixture {
protected:
    using Mode = UpgradeCannonslower::Mode;

    // Dresses the hero without buying anything, replacing whatever was worn. Starts a game only if
    // none is running, so a test that needs a fresh one resets `running` first.
    void wear(std::initializer_list<Upgrade> upgrades) {
        if (!running) enterSlot();
        game().dress_costume.removeAll();
        for (const Costume& costume : costumes(CostumeType::upg))
            if (std::ranges::count(upgrades, costume.upgrade) > 0) game().dress_costume.add(costume);
    }

    // The colour of the beam once any fade is over; none while it is off.
    std::optional<Colour> beam() const {
        driver().wait(35);
        if (!onScreen("upgrade_laser.png")) return std::nullopt;
        // The beam is found among the hero's parts by its additive blending, and its tint tells
        // the lasers apart.
        for (const Ref<Node>& part : hero().group->children())
            if (part->blend == Blend::add) return part->tint;
        return std::nullopt;
    }

    std::optional<Colour> beamWhileAiming() const {
        driver().touch(TouchPhase::began, {320, 430});
        // Read while the finger is still down. The release that follows is a real one and can set
        // off a shot or a swim.
        const auto colour = beam();
        driver().touch(TouchPhase::ended, {320, 430});
        return colour;
    }

    // Replaces the arena's cannons with this one and swims to `ahead`, so the entry must be placed
    // there for the hero to get in.
    CannonItem& swimIntoCannon(const CannonEntry& entry) {
        LevelData level = arena();
        level.cannon = {entry};
        startLevel(level);
        swimTo(ahead);
        return game().level_objects.cannon.itemList.front();
    }

    bool companionReaches(Mode mode) const {
        return driver().waitUntil([&] { return game().dress_costume.upgrade_cannonslower->mode() == mode; }, 300);
    }
    Vec2 companionAt() const { return driver().find("upgrade_cannon_slower.png").value().centre(); }
};

TEST_F(Upgrades, TheAimLaserShowsOnlyWhileTheFingerIsDownInOpenWater) {
    wear({Upgrade::aimlaser});
    LevelData level = arena();
    level.gun = {{.at = {100, 200}, .shots = 5}};
    startLevel(level);
    EXPECT_EQ(beam(), std::nullopt);
    EXPECT_EQ(beamWhileAiming(), Colour::white());
    EXPECT_EQ(beam(), std::nullopt);

    swimTo({100, 200});
    ASSERT_TRUE(hero().heldGun());
    driver().wait(60);
    // Only the aim laser is worn, so with a gun in hand there is no beam, even with the finger
    // down.
    EXPECT_EQ(beamWhileAiming(), std::nullopt);
}

TEST_F(Upgrades, TheGunLaserStaysGreenUntilTheLastBullet) {
    wear({Upgrade::aimlaser, Upgrade::gunlaser});
    LevelData level = arena();
    level.gun = {{.at = ahead, .shots = 2}};
    startLevel(level);
    swimTo(ahead);
    EXPECT_EQ(beam(), green);
    // This touch fires the first of the two bullets on release, and the tap below fires the last,
    // which puts the beam out.
    EXPECT_EQ(beamWhileAiming(), green);
    EXPECT_EQ(beam(), green);
    driver().tap({320, 430});
    EXPECT_EQ(beam(), std::nullopt);
}

TEST_F(Upgrades, TheCannonLaserShowsUntilTheShot) {
    wear({Upgrade::cannonlaser});
    swimIntoCannon({.at = ahead, .shots = 2, .realrot = 0, .rotspeed = 0.1});
    EXPECT_EQ(beam(), red);
    driver().tap({320, 700});
    EXPECT_EQ(beam(), std::nullopt);
    // The hero is back in open water, where aiming shows nothing without the aim laser.
    EXPECT_EQ(beamWhileAiming(), std::nullopt);
}

TEST_F(Upgrades, TheLaserGoesWithTheLastOfItsThreeUpgrades) {
    wear({Upgrade::cannonlaser, Upgrade::gunlaser});
    DressCostume& outfit = game().dress_costume;
    outfit.remove(*findCostume(CostumeType::upg, 4));
    // The remaining upgrade still needs the shared laser, so it may go only when that one is taken
    // off too.
    EXPECT_TRUE(outfit.upgrade_laser);
    outfit.remove(*findCostume(CostumeType::upg, 3));
    EXPECT_FALSE(outfit.upgrade_laser);
}

TEST_F(Upgrades, TheCompanionSlowsEveryCannonButABlaster) {
    // Each pair is a cannon and its expected multiplier: a turning one is halved, a patrolling one
    // drops to 0.75, and one with a speed multiplier of its own stays at 1, though the companion
    // rides it all the same. The blaster is neither slowed nor ridden.
    const std::pair<CannonEntry, double> cases[] = {
        {{.at = ahead, .shots = 2, .rotspeed = 2}, 0.5},
        {{.at = ahead, .shots = 2, .patrol = patrol}, 0.75},
        {{.at = ahead, .shots = 2, .patrol = patrol, .speedMultiplier = 2, .speedMultiplierSpeed = 0.25}, 1},
        {{.at = ahead, .shots = 2, .realrot = 0, .type = CannonType::blaster}, 1},
    };
    for (const auto& [entry, multiplier] : cases) {
        // Ends the previous case's game, so that wear() starts a new one.
        running.reset();
        wear({Upgrade::cannonslower});
        EXPECT_EQ(swimIntoCannon(entry).multiplier, multiplier);
        EXPECT_EQ(companionReaches(Mode::riding), entry.type != CannonType::blaster);
    }
}

TEST_F(Upgrades, TheCannonOfLevelSeventeenKeepsItsOwnSpeed) {
    wear({Upgrade::cannonslower});
    startLevel(Campaign::normal, 17);
    CannonItem& cannon = game().level_objects.cannon.itemList.front();
    ASSERT_TRUE(cannon.entry.patrol);
    const double before = cannon.multiplier;
    // Enters directly instead of swimming there, so the multiplier can be compared immediately
    // before and after.
    hero().enterCannon(cannon);
    EXPECT_EQ(cannon.multiplier, before);
}

TEST_F(Upgrades, TheCompanionRidesOnTheCannonAndCatchesUpAfterTheShot) {
    wear({Upgrade::cannonslower});
    const CannonItem& cannon = swimIntoCannon({.at = ahead, .shots = 1, .realrot = 90, .rotspeed = 1});
    ASSERT_TRUE(companionReaches(Mode::riding));
    driver().wait(20);
    // The seat is a point in the cannon's own coordinates, so the companion has to turn with it.
    EXPECT_LT(getDist(companionAt() - cannon.image->localToContent({-50, 0})), 0.01);

    driver().tap({320, 700});
    driver().wait(240);
    // The single shot uses the cannon up and removes it from the list, so `cannon` is not read
    // from here on.
    EXPECT_TRUE(game().level_objects.cannon.itemList.empty());
    EXPECT_LT(getDist(companionAt() - heroAt()), 1);
}

TEST_F(Upgrades, TheCompanionSurvivesARestartFromInsideACannon) {
    wear({Upgrade::cannonslower});
    swimIntoCannon({.at = ahead, .rotspeed = 1});
    ASSERT_TRUE(companionReaches(Mode::riding));
    // Restarts the level while the companion is riding. It has to let go of the old cannon and be
    // back with the hero at the start.
    pressGuarded("button_retry.png");
    ASSERT_TRUE(reaches(HeroMode::waitMove));
    driver().wait(240);
    EXPECT_LT(getDist(companionAt() - arena().start), 1);
}

TEST_F(Upgrades, TheCompanionStaysWithAHeroWhoWaitsOnTheChest) {
    wear({Upgrade::cannonslower});
    startLevel(arena());
    // Sets the mode directly, without playing up to the chest; the companion must still end up
    // near the finish.
    hero().setMode(HeroMode::waitFinish);
    driver().wait(150);
    EXPECT_LT(getDist(companionAt() - arena().finish), 60);
}

TEST_F(Upgrades, TheCompanionLeavesThroughTheChest) {
    wear({Upgrade::cannonslower});
    startLevel(Campaign::normal, 1);
    EXPECT_TRUE(onScreen("upgrade_cannon_slower.png"));
    winFirstLevel();
    EXPECT_FALSE(onScreen("upgrade_cannon_slower.png"));
}

// Bought by touches, and seen in the campaign's first levels with cannons (7) and guns (10).
TEST_F(Upgrades, AllFourActInTheLevelsOnceBought) {
    enterSlotWith(10, 360);
    journey::enterShop(driver());
    journey::enterRoom(driver(), MapType::shopUpgrades);
    for (int upgrade = 1; upgrade <= 4; ++upgrade) {
        driver().wait(120);
        journey::swimToItem(driver(), upgrade);
        answer(PopupButton::confirm);
    }
    // The 360 pearls pay for exactly the four upgrades.
    EXPECT_EQ(pearls(), 0);
    // Out of the room, and out of the shop.
    for (int door = 0; door < 2; ++door) {
        driver().wait(120);
        journey::pressCorner(driver(), Corner::left);
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    }

    journey::enterLevel(driver(), 7);
    ASSERT_TRUE(reaches(HeroMode::waitMove));
    driver().wait(180);
    driver().touch(TouchPhase::began, {108, 300});
    EXPECT_EQ(beam(), Colour::white());
    // The release sends the hero towards the cannon. Inside it the beam changes from the aim
    // laser's white to the cannon laser's red.
    driver().touch(TouchPhase::ended, {108, 300});
    ASSERT_TRUE(companionReaches(Mode::riding));
    EXPECT_EQ(beam(), red);
    // Only the cannon that the hero entered may be slowed; the others in the level keep their
    // speed.
    int slowed = 0;
    for (const auto& cannon : game().level_objects.cannon.itemList) slowed += cannon->multiplier < 1 ? 1 : 0;
    EXPECT_EQ(slowed, 1);

    pressGuarded("button_quit.png");
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    journey::enterLevel(driver(), 10);
    ASSERT_TRUE(reaches(HeroMode::waitMove));
    driver().wait(180);
    swimTo({130, 590});
    ASSERT_TRUE(hero().heldGun());
    EXPECT_EQ(beam(), green);
}

} // namespace
} // namespace inkaroo
