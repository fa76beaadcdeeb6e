/*
 * Puts a save slot through its life in the database and checks what is stored afterwards. Each
 * test enters slot 1 as a new one on the fake phone, changes levels or rows through the game's own
 * methods, then reads them back by typed key or as raw rows. Level 1 of both campaigns starts
 * open, so a list of wins can begin there.
 */
#include "save_rows.h"
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using enum Campaign;
using testing::ElementsAre;

class Slots : public LoadedGame {
protected:
    // The order of the list matters, since a first win can open a further level; a level named
    // twice is won a second time.
    void win(Campaign campaign, std::initializer_list<int> levels) {
        for (const int level : levels) game.database_methods.changeLevelMode(level, LevelMode::played, campaign);
    }

    std::vector<int> openLevels(Campaign campaign) {
        std::vector<int> open;
        for (int level = 1; level <= maxLevelMaya; ++level)
            if (game.database.load(keys::levelMode(campaign, level)) == LevelMode::open) open.push_back(level);
        return open;
    }
};

TEST_F(Slots, AFreshInstallationAndANewSlotHoldTheirDefaults) {
    // A desktop's integrity rows can be read.
    phone.platformName = PlatformName::macOSX;
    enterNewSlot();
    // Starting the database again must keep this 7 and not put the default back, which the
    // totalPearls row below proves.
    game.database.add(keys::totalPearls, 7);
    game.database_methods.startDataBase();
    game.database.closeDatabase();

    // Key matches a row's key alone, so the values of the two # rows are left open.
    EXPECT_THAT(readRows(phone, "zero"), ElementsAre(testing::Key("#databaseVersion"), testing::Key("#shop"),
                                                     testing::Pair("databaseVersion", "3"), testing::Pair("shop", "")));
    EXPECT_EQ(readRows(phone, "two"), (Rows{{"gameMode", "new"}}));
    // clang-format off
    EXPECT_EQ(readRows(phone, "one"), desktopRows(
        {{"gameMode", "play"}, {"oldLevelType", "nil"}, {"levelSelectMode", "moveTutorial"}, {"shopMode", "0"},
         {"levelType", "normal"}, {"inkoLevelSelectX", "-40"}, {"inkoLevelSelectY", "360"}, {"soundOn", "true"},
         {"musicOn", "true"}, {"dress_hat_name", "nil"}, {"dress_acc_name", "nil"}, {"dress_last_added", "nil"}},
        {{"bonusPayMode", "0"}, {"levelCost", "40"}, {"totalScore", "0"}, {"totalPearls", "7"}, {"pearlLevel0", "0"},
         {"normalhighestlevel", "1"}, {"normallevelMode1", "open"}, {"normallevelHiscore1", "0"},
         {"normaltimeRecord1", "9999999"}, {"normalpearlLevel1", "1"},
         {"mayahighestlevel", "1"}, {"mayalevelMode1", "open"}, {"mayalevelHiscore1", "0"},
         {"mayatimeRecord1", "9999999"}, {"mayapearlLevel1", "1"}}));
    // clang-format on
}

TEST_F(Slots, AModeThatMakesNoSenseDoesNotCostTheSlotItsGame) {
    enterNewSlot();
    game.database.save(keys::totalPearls, 70);
    game.database.saveText("gameMode", "pl4y", 1, Protection::plain);
    game.database_methods.startDataBase();
    EXPECT_EQ(game.database.load(keys::totalPearls), 70);
}

TEST_F(Slots, AFirstWinOpensTheLowestLockedLevelAndAForkOpensTwo) {
    enterNewSlot();
    game.database_methods.saveLevel(4, LevelMode::open, normal);
    win(normal, {1, 2, 2});
    // Marking a level open is no win, and 9 does not turn up in the list: 1 and 2 opened 2 and 3,
    // the repeated 2 opened nothing, and 4 was saved as open above.
    game.database_methods.changeLevelMode(9, LevelMode::open, normal);
    EXPECT_THAT(openLevels(normal), ElementsAre(3, 4));
    EXPECT_EQ(game.database.load(keys::pearlLevel0), 0);

    win(normal, {4, 3});
    EXPECT_EQ(game.database.load(keys::pearlLevel0), 1);
    // Winning 3 after 4 does not lower the highest level.
    EXPECT_EQ(game.database.load(keys::highestlevel(normal)), 4);
    win(normal, {5});
    // Five first wins have now opened six levels, 2, 3 and 5 to 8, so one of them opened two.
    EXPECT_THAT(openLevels(normal), ElementsAre(6, 7, 8));

    win(maya, {1, 2, 3, 4, 5});
    EXPECT_THAT(openLevels(maya), ElementsAre(6));
    win(maya, {6});
    EXPECT_THAT(openLevels(maya), ElementsAre(7, 8));
    for (int level = 7; level <= 25; ++level) win(maya, {level});
    EXPECT_THAT(openLevels(maya), ElementsAre());
}

} // namespace

} // namespace inkaroo
