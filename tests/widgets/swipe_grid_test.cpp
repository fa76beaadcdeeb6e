/*
 * The fixture fills a grid with thirteen icons, the second of them without an item, and records
 * clicks and page turns through the grid's two callbacks. The tests then drag and tap at fixed
 * places to find the distances at which a touch stops being a tap and starts to turn the page.
 */
#include "widgets/swipe_grid.h"

#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IconGrid : public LoadedGame {
protected:
    IconGrid() {
        for (int number = 1; number <= 13; ++number)
            add(number == 2 ? std::nullopt : std::optional{std::to_string(number)});
    }

    void add(std::optional<std::string> item) { grid.addIcon({game.holders.hudHolder->make<Image>("toy.png"), item}); }

    void drag(Vec2 from, double distance) {
        game.touch({TouchPhase::began, from});
        game.touch({TouchPhase::moved, from + Vec2{distance, 0}});
        // The touch ends as cancelled, yet the grid takes it as a lift: pages turn and a short
        // drag still clicks.
        game.touch({TouchPhase::cancelled, from + Vec2{distance, 0}});
        run(12);
    }

    std::vector<std::string> clicks;
    std::vector<int> turns;
    // Declared last, so it is destroyed before the lists its callbacks write to.
    SwipeGrid grid{game.context,
                   game.holders.hudHolder,
                   {.itemClickCallback = [this](const GridIcon& icon) { clicks.push_back(*icon.item); },
                    .pageCallback = [this](int page) { turns.push_back(page); }}};
};

TEST_F(IconGrid, ADragTurnsThePageOnlyPastItsThresholdAndNeverPastTheEnds) {
    EXPECT_EQ(grid.numPages(), 2);
    // The first page has nothing before it, so even 300 turns nothing.
    drag({300, 60}, 300);
    drag({300, 60}, -182);
    EXPECT_THAT(turns, IsEmpty());
    drag({300, 60}, -183);
    drag({300, 60}, -300);
    EXPECT_THAT(turns, ElementsAre(1));
    EXPECT_EQ(shown("toy").back()->localToContent(), (Vec2{65, 180}));
    EXPECT_EQ(shown("pagenav_on").size(), 1);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(IconGrid, ATapCountsOnlyOnAPlacedIconOfThePageOnShow) {
    drag({65, 60}, 15);
    drag({65, 60}, 16);
    tap({195, 60});
    tap({585, 60});
    // Icons stand 130 apart, four to a row, so this is 4 + 3 = 7. The tap at 195 met the icon
    // without an item, and 585 lies past the fourth column.
    tap({325, 180});
    EXPECT_THAT(clicks, ElementsAre("1", "7"));

    drag({300, 60}, -300);
    // The second page is on show here, yet the next icon answers at the first place.
    grid.removeAll();
    add("again");
    run(12);
    tap({65, 60});
    EXPECT_EQ(clicks.back(), "again");
    EXPECT_EQ(shown("toy").size(), 1);
}

} // namespace

} // namespace inkaroo
