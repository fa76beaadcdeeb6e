/*
 * Sends the hero through fish, a jellyfish and worms and checks how they react and when the chest
 * opens. Most of the hits come from swimTo() along a straight line on which the creature has been
 * placed. An image is fetched from its list before the hit and held in a Ref, since the hit may
 * take the item out of the list.
 */
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

using testing::AllOf;
using testing::Contains;
using Creatures = ObjectsFixture;

TEST_F(Creatures, OnlyTheLastFishFliesIntoTheChest) {
    table.fish = {{.at = {320, 600}}, {.at = {100, 400}}};
    play();

    // The way up from (320, 800) passes the first fish at y 600 and leaves the one at (100, 400)
    // alone.
    swimTo({320, 400});
    EXPECT_EQ(objects().fish.itemList.size(), 1U);
    EXPECT_TRUE(driver().waitUntil([&] { return objects().fish.spentList.empty(); }, 200));
    EXPECT_EQ(game().finish.mode(), ChestMode::waitOpen);

    const Ref<Group> last = objects().fish.itemList.front().image;
    swimTo({100, 400});
    ASSERT_TRUE(chestOpens());
    EXPECT_LT(getDist(last->position() - table.finish), 10);
    // The Ref turns false once the image is gone, so holding it does not keep the fish alive.
    EXPECT_TRUE(driver().waitUntil([&] { return !last; }, 200));
}

TEST_F(Creatures, AShieldCostsAMove) {
    table.fish = {{.at = {320, 600}, .shield = true}};
    play();

    swimTo({320, 400});
    ASSERT_EQ(objects().fish.itemList.size(), 1U);
    EXPECT_FALSE(onScreen("fishmask.png"));
    EXPECT_THAT(driver().takeSounds(), Contains("metal").Times(1));

    // The first pass took off the shield and left the fish in place, so it takes this second pass
    // back over y 600 to collect it.
    swimTo({320, 800});
    EXPECT_TRUE(objects().fish.itemList.empty());
}

TEST_F(Creatures, TheFishThatAreLeftPulseAndUnmaskWhenTheMovesRunOut) {
    table.moves = 1;
    table.fish = {{.at = {100, 300}, .shield = true}};
    play();
    // This swim uses up the single move and stays well clear of the fish, which therefore is left
    // over.
    swimTo({320, 700});

    EXPECT_FALSE(objects().fish.itemList.front().shielded());
    const double small = driver().find("fish_spritesheet.png").value().width;
    driver().wait(15);
    EXPECT_NEAR(driver().find("fish_spritesheet.png").value().width / small, 2, 0.3);
}

TEST_F(Creatures, AJellyfishSwingsTheWayItWasHitAndComesToRest) {
    table.start = {320, 500};
    table.jellyfish = {{.at = {640, 500}, .flipH = true}};
    play();
    const Ref<Group> jellyfish = objects().jellyfish.itemList.front().image;

    driver().tap({600, 500});
    ASSERT_TRUE(driver().waitUntil([&] { return jellyfish->x != 640; }, 60));
    driver().wait(10);
    EXPECT_NEAR(jellyfish->x, 640 + 47.88, 0.1);
    EXPECT_LT(hero().velocity().x, 0);
    driver().wait(200);
    EXPECT_EQ(jellyfish->x, 640);
}

TEST_F(Creatures, AWormWalksInAndOvershootsItsLimitsALittle) {
    table.worm = {{.startX = 400, .y = 200, .dir = Direction::left, .minX = 200, .maxX = 300}};
    play();
    const Ref<Group> worm = objects().worm.itemList.front().image;

    // The worm starts at 400, outside its limits. Measuring begins once it has turned round, or
    // the walk in would count as its right end.
    ASSERT_TRUE(driver().waitUntil([&] { return worm->xScale > 0; }));
    double left = 640;
    double right = 0;
    for (int frame = 0; frame < 900; ++frame, driver().wait()) {
        left = std::min(left, worm->x);
        right = std::max(right, worm->x);
    }
    // Both ends lie 10 beyond the limits of 200 and 300.
    EXPECT_NEAR(left, 190, 1);
    EXPECT_NEAR(right, 310, 1);
}

TEST_F(Creatures, ASquashedWormsMotherComesOnce) {
    table.worm = {{.startX = 320, .y = 600, .minX = 300, .maxX = 340}};
    play();
    const Ref<Group> worm = objects().worm.itemList.front().image;

    swimTo({320, 400});
    const double squashedAt = worm->x;
    // Swims over the squashed worm again. The sounds, counted once below, show that this second
    // pass has no effect.
    swimTo({320, 800});
    driver().wait(120);
    EXPECT_NEAR(driver().find("worm_mama.png").value().centre().x, 273, 20);

    driver().wait(150);
    EXPECT_FALSE(onScreen("worm_mama.png"));
    EXPECT_EQ(worm->x, squashedAt);
    EXPECT_THAT(driver().takeSounds(), AllOf(Contains("splut").Times(1), Contains("monster").Times(1)));
}

} // namespace
} // namespace inkaroo
