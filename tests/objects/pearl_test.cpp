/*
 * Offers pearls of the different modes in a level and checks how often they come, how they move
 * and when they can be caught. onAdd() may or may not put a pearl into the list, depending on the
 * saved counter, so setCounter() goes before the offer. addPearl() stores the image that
 * comesOut() and the checks read. The pearl then stays at parkedX until its mode lets it out.
 */
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

constexpr int level = 3;

class Pearls : public ObjectsFixture {
protected:
    // The one fish is what a circling pearl goes round, and catching it opens the chest.
    Pearls() { table.fish = {{.at = {320, 300}}}; }

    void setCounter(int value) { game().database.save(keys::pearlLevel(Campaign::normal, level), value); }

    // Offers it until it comes.
    void addPearl(PearlMode mode) {
        do objects().pearl.onAdd(level, {mode});
        while (objects().pearl.itemList.empty());
        image = pearl().image;
    }

    bool comesOut() {
        return driver().waitUntil([&] { return image->x != parkedX; }, 1200);
    }

    PearlItem& pearl() const { return objects().pearl.itemList.front(); }

    Ref<Sprite> image;
};

TEST_F(Pearls, TheMoreOftenItWasCaughtTheRarerItIs) {
    for (const auto& [counter, chance] : {std::pair{1, 1.0}, {3, 0.5}, {4, 1 / 3.0}, {10, 1 / 6.0}}) {
        setCounter(counter);
        double came = 0;
        for (int offer = 0; offer < 1000; ++offer) {
            objects().pearl.onAdd(level, {PearlMode::moving});
            // The size counts this offer alone, which holds because onAdd() drops the pearl of the
            // offer before.
            came += static_cast<double>(objects().pearl.itemList.size());
        }
        // At a chance of one half the mean of 1000 offers spreads by about 0.016, so 0.05 leaves
        // room for three times that.
        EXPECT_NEAR(came / 1000, chance, 0.05) << "counter " << counter;
    }
    objects().pearl.onAdd(level, {});
    EXPECT_TRUE(objects().pearl.itemList.empty());
}

TEST_F(Pearls, AMovingOneSpeedsUpWithItsCounterAndPaysOnce) {
    play();
    setCounter(9);
    addPearl(PearlMode::moving);
    ASSERT_TRUE(comesOut());
    // The lambda keeps the last position between its calls, so it compares the way since the
    // previous check with 11. The first check measures 0.
    EXPECT_TRUE(driver().waitUntil([&, before = image->position()]() mutable {
        return std::abs(getDist(image->position() - std::exchange(before, image->position())) - 11) < 1e-6;
    }));

    EXPECT_TRUE(pearl().catchPearl());
    EXPECT_FALSE(pearl().catchPearl());
    EXPECT_TRUE(game().result_vars.pearls);
    driver().wait(90);
    EXPECT_TRUE(objects().pearl.itemList.empty());
    // Pays out without waiting for the display, so the total can be read right away.
    game().showPearls.addAtOnce();
    EXPECT_THAT(game().database.load(keys::totalPearls), testing::AllOf(testing::Ge(2), testing::Le(5)));
}

TEST_F(Pearls, AnAppearingOneKeepsItsDistanceAndCannotBeCaughtOnceItHides) {
    play();
    setCounter(24);
    addPearl(PearlMode::appearing);
    for (int showing = 0; showing < 8; ++showing) {
        ASSERT_TRUE(driver().waitUntil([&] { return image->yScale > 0.5; }));
        const Vec2 apart = image->position() - heroAt();
        EXPECT_GT(std::max(std::abs(apart.x), std::abs(apart.y)), 200);
        driver().wait(30);
        EXPECT_FALSE(pearl().catchPearl());
        // Lets this showing end, or the next wait would find the same one still large. 30 and 40
        // frames take it past its hiding.
        driver().wait(40);
    }
    ASSERT_TRUE(driver().waitUntil([&] { return image->yScale > 0.5; }));
    EXPECT_TRUE(pearl().catchPearl());
}

TEST_F(Pearls, ACirclingOneOutlastsItsFishByASecond) {
    play();
    addPearl(PearlMode::circling);
    ASSERT_TRUE(comesOut());
    EXPECT_NEAR(getDist(image->position() - Vec2{320, 300}), 80, 1e-6);

    objects().fish.itemList.front().knockOut();
    driver().wait(58);
    EXPECT_GT(image->xScale, 0.9);
    // The checks at 58 and 62 frames enclose frame 60, at which the second is over.
    driver().wait(4);
    EXPECT_FALSE(pearl().catchPearl());
    driver().wait(50);
    EXPECT_TRUE(objects().pearl.itemList.empty());
}

TEST_F(Pearls, NoneCirclesABobbingFish) {
    table.fish[0].bob = Bob{.radius = 30, .rotspeed = 2};
    play();
    // The pearl is accepted into the list even for a bobbing fish; it is given up later, within
    // 241 frames.
    addPearl(PearlMode::circling);
    driver().wait(241);
    EXPECT_TRUE(objects().pearl.itemList.empty());
}

TEST_F(Pearls, OneCirclesTheChestOnceItOpensAndEndsUprightWhenCaught) {
    play();
    addPearl(PearlMode::circling_exit);
    driver().wait(300);
    EXPECT_EQ(image->x, parkedX);

    swimTo({320, 300});
    ASSERT_TRUE(chestOpens());
    driver().wait(80);
    EXPECT_NEAR(getDist(image->position() - table.finish), 100, 1e-6);

    ASSERT_TRUE(pearl().catchPearl());
    driver().wait(73);
    // A turn by 180 degrees puts the picture upside down, and the negative yScale flips it back
    // upright.
    EXPECT_LT(image->yScale, 0);
    EXPECT_EQ(image->rotation, 180);
}

} // namespace
} // namespace inkaroo
