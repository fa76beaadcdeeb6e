/*
 * Sends the hero up against doors and walls and checks where he stops, what becomes of keys and
 * locks, and how a wall is drawn. The table is filled before play(), which starts the level from
 * it.
 */
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

class Barriers : public ObjectsFixture {
protected:
    // A hero swimming up meets the door at y = 500 first, then the one at 300.
    Barriers() { table.doors = {{{250, 500}}, {{250, 300}}}; }
};

TEST_F(Barriers, EachKeyOpensOneDoor) {
    table.keys = {{{320, 700}}};
    play();
    swimTo({320, 100});

    ASSERT_EQ(objects().door.itemList.size(), 1U);
    EXPECT_EQ(objects().door.itemList.front().image->y, 300);
    // He is stopped beneath the remaining door, his head against it, with a tolerance of 14.
    EXPECT_NEAR(hero().image->y, 300 + 15 + Hero::headCollisionPoint, 14);
    EXPECT_TRUE(driver().waitUntil([&] { return objects().key.spentList.empty(); }, 200));
}

TEST_F(Barriers, TwoKeysTakeTheHeroThroughInOneMove) {
    table.keys = {{{320, 700}}, {{320, 650}}};
    play();
    swimTo({320, 100});

    EXPECT_EQ(heroAt(), (Vec2{320, 100}));
    EXPECT_FALSE(objects().key.carried());
}

TEST_F(Barriers, ARestartTakesTheKeysBackButLetsTheDebrisFall) {
    table.keys = {{{320, 700}}, {{320, 650}}};
    play();
    // Past both keys but short of the door at 500, so the keys are carried and not yet used.
    swimTo({320, 520});
    ASSERT_TRUE(objects().key.carried());

    game().game_main.restartLevel();
    driver().wait(5);
    EXPECT_FALSE(objects().key.carried());
    EXPECT_EQ(objects().key.itemList.size(), 2U);

    const auto lockFalls = [&] {
        return std::ranges::any_of(game().holders.fxHolder->children(), [](const Ref<Node>& child) {
            const auto* picture = dynamic_cast<const Image*>(&*child);
            return picture && picture->visible && picture->file() == "lock.png";
        });
    };
    // The restart puts both keys back, yet the falling lock is still drawn and disappears in its
    // own time.
    EXPECT_TRUE(lockFalls());
    EXPECT_TRUE(driver().waitUntil([&] { return !lockFalls(); }, 120));
}

TEST_F(Barriers, WallsAreHotInTheVolcanoAndEndAtTheirPosition) {
    table.background = "background05.png";
    table.walls = {{{250, 500}}};
    play();
    driver().wait(10);

    EXPECT_NEAR(driver().find("wall_hot.png").value().right(), 250, 0.01);
}

} // namespace
} // namespace inkaroo
