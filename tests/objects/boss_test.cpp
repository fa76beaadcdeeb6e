/*
 * Fights a motionless boss and checks who is hurt, how the fifth punch ends the fight and when a
 * pearl joins it. attack() brings both fighters into position and swims the hero in; the tests
 * then read the boss's mode and the energy bars.
 */
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

constexpr Vec2 lair{320, 450};

// The boss stands still, facing where the test turns it.
class Bosses : public ObjectsFixture {
protected:
    Bosses() {
        table.type = LevelKind::boss;
        table.noMoves = true;
        table.boss = {{.at = lair, .getXYFactor = [](double) { return Vec2{}; }, .bossLevel = 2}};
    }

    BossItem& boss() const { return objects().boss.itemList.front(); }
    int energy(Fighter fighter) const { return game().energyBars.energy(fighter); }

    void attack(double facing, double from) {
        // Waits until neither fighter is still busy with an earlier hit, since the positions set
        // below are meant for a fresh approach.
        ASSERT_TRUE(driver().waitUntil([&] {
            return boss().mode == BossItem::Mode::normal && hero().mode() == HeroMode::waitMove &&
                   hero().animationMode() != HeroAnim::hit;
        }));
        boss().image->rotation = facing;
        // Starts 280 from the boss and swims to 200, so contact is made while moving inward along
        // the chosen angle.
        hero().image->setPosition(lair + polar(from, 280));
        swimTo(lair + polar(from, 200));
    }
};

TEST_F(Bosses, OnlyATouchInTheFaceIsAPunch) {
    // Facing 90, a touch from 44 (46 off) is a punch and from 40 (50 off) is not; on the other
    // side 121 (31 off) counts and 125 (35 off) does not.
    const struct {
        double facing;
        double from;
        bool punch;
    } cases[] = {
        {90, 44, true},
        {90, 40, false},
        {90, 121, true},
        {90, 125, false},
        {90, 270, false},
        // Across 0 degrees, both ways.
        {350, 10, true},
        {10, 355, true},
    };

    for (const auto& [facing, from, punch] : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << facing << ", from " << from);
        if (objects().boss.itemList.empty())
            play();
        else
            game().game_main.restartLevel();
        driver().wait(120);
        attack(facing, from);
        // Exactly one of the two loses energy in each case.
        EXPECT_EQ(energy(Fighter::boss) < EnergyBars::maxWidth, punch);
        EXPECT_EQ(energy(Fighter::inko) < EnergyBars::maxWidth, !punch);
    }
}

TEST_F(Bosses, AHeroAtRestIsHitEvenInTheFace) {
    play();
    hero().image->setPosition(lair + polar(boss().image->rotation, 150));
    driver().wait();
    EXPECT_EQ(hero().mode(), HeroMode::hitted);
}

TEST_F(Bosses, TheFifthPunchDeflatesItIntoTheChest) {
    play();
    for (int punch = 1; punch < 5; ++punch) {
        attack(90, 90);
        EXPECT_EQ(boss().mode, BossItem::Mode::hitted);
        // A hero at rest beside the boss would be hit, so he is taken back to the start after each
        // punch.
        hero().image->setPosition(table.start);
    }
    attack(90, 90);
    EXPECT_EQ(boss().mode, BossItem::Mode::endKill);
    EXPECT_EQ(game().sound_engine.playingMusic(), "");

    ASSERT_TRUE(chestOpens());
    EXPECT_EQ(boss().mode, BossItem::Mode::killed);
    // Still full after five punches, so none of them cost the hero anything.
    EXPECT_EQ(energy(Fighter::inko), EnergyBars::maxWidth);
    EXPECT_TRUE(driver().waitUntil([&] { return objects().boss.itemList.empty(); }, 200));
}

TEST_F(Bosses, ItsPearlComesOutAfterTheFirstPunchAndFollowsIt) {
    play();
    objects().pearl.onAdd(9, {PearlMode::circling_boss});
    const Ref<Sprite> pearl = objects().pearl.itemList.front().image;
    driver().wait(300);
    // Until the first punch the pearl stays parked.
    EXPECT_EQ(pearl->x, parkedX);

    attack(90, 90);
    hero().image->setPosition(table.start);
    ASSERT_TRUE(driver().waitUntil([&] { return boss().mode == BossItem::Mode::normal; }));
    driver().wait(5);
    // It circles at a radius of 140, scaled with the boss: at half size it would be 70.
    EXPECT_NEAR(getDist(pearl->position() - lair), 140 * boss().image->xScale, 1e-6);
}

} // namespace
} // namespace inkaroo
