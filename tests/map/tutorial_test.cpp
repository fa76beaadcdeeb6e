/*
 * Leads a new slot through the move tutorial and into the first level, checking the hints that an
 * idle or straying player gets. One test finishes the tutorial, the other leaves it halfway and
 * enters the slot again.
 */
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

class Tutorial : public MapFixture {
protected:
    void enterNewSlot() {
        launch();
        journey::enterSlot(driver(), 1);
    }
    std::size_t fishBubbles() const { return game().help_overlay.moveTutorial->fishBubbles.size(); }
};

TEST_F(Tutorial, NagsAnIdlePlayerAndEndsWithTheFirstLevelsBubble) {
    enterNewSlot();
    EXPECT_EQ(heroAt(), inkoStart);
    EXPECT_TRUE(appears("hi there! lets tap the circle!"));

    swimTo({320, 600});
    // The first stray swim adds no fish bubble and the second adds one; after two more there are
    // six.
    EXPECT_EQ(fishBubbles(), 0u);
    swimTo({320, 560});
    EXPECT_EQ(fishBubbles(), 1u);
    EXPECT_TRUE(appears("stop fooling around and pop the bubble!"));
    swimTo({532, 227});
    EXPECT_TRUE(appears("now that one!"));
    swimTo({90, 308});
    EXPECT_EQ(fishBubbles(), 6u);
    EXPECT_TRUE(game().level_select.map->selectItemList.empty());

    journey::passMoveTutorial(driver());
    EXPECT_EQ(store().load(keys::levelSelectMode), LevelSelectMode::normal);
    EXPECT_TRUE(appears("dude. tap the level bubble!"));

    journey::enterLevel(driver(), 1);
    EXPECT_TRUE(appears("dash all|the fish!!"));
    // A reference, so that the loop sees the list shrink as fish are taken. HasFailure() ends it
    // after a failed check, when the list might never become empty.
    const Roster<FishItem>& school = game().level_objects.fish.itemList;
    while (!school.empty() && !HasFailure()) swimTo(school.front().image->position());
    EXPECT_TRUE(appears("now go to|the treasure!"));
}

TEST_F(Tutorial, LeftHalfwayItLeavesNothingBehindAndStartsOver) {
    enterNewSlot();
    waitSeconds(2);
    swimTo(MoveTutorial::circleAt);
    pressBack(ScreenMode::showGameSelectScreen);
    // None of the tutorial's pictures may turn up on the slot screen while the wait lasts.
    for (const char* file : {"help_circle.png", "help_hand_spritesheet.png", "bubble_toxic.png", "help_balloon.png"})
        EXPECT_FALSE(appears(file, 300)) << file;

    journey::enterSlot(driver(), 1);
    EXPECT_EQ(heroAt(), inkoStart);
    EXPECT_EQ(fishBubbles(), 0u);
    EXPECT_TRUE(appears("help_circle.png"));
}

} // namespace
} // namespace inkaroo
