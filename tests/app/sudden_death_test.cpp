/*
 * Checks that an action's changes to the save file arrive together or not at all, however abruptly
 * the game dies. Each test plays up to just before an action and hands it to killDuring, which
 * lets one copy of the process finish it and kills many others at random moments. What each leaves
 * on disk is read back as tables, which must equal those from before the action or those from
 * after it. A new game must also start cleanly from the same files.
 */
#include "reaper.h"
#include "store/save_rows.h"
#include "support/map_fixture.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace inkaroo {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

constexpr int killsPerAction = 50;
// The game runs on this long after the action, so that a part of it that was saved late would show.
constexpr int framesAfter = 5;

// The bytes of the save file and of its log, by their names.
using Disk = std::map<std::string, std::string>;
using Tables = std::map<std::string, Rows>;

// The game is played to the brink of an action once. Copies of the process then go on from there, and are killed.
class SuddenDeath : public MapFixture {
protected:
    SuddenDeath() { options.platform = PlatformName::android; }

    // Answers the tables without the action and with it.
    std::pair<Tables, Tables> killDuring(const Callback& action) {
        // The parent never performs the action itself, so its memory stays at the brink. Only the
        // files need to be put back after each copy has died.
        const Disk atBrink = readDisk();
        const auto killed = [&](const Doom& doom) {
            const auto effort = workUntilKilled([&] { action(), driver().wait(framesAfter); }, doom);
            const Disk left = readDisk();
            writeDisk(atBrink, folder.path());
            return std::pair{left, effort};
        };
        // With no doom set the copy works to the end, so this run always reports its effort, by
        // which the later kills are scaled.
        const auto [completed, effort] = killed({});
        const Tables without = tablesOn(atBrink);
        const Tables with = tablesOn(completed);

        // A fixed seed draws the same fractions in every run, though the measured time that they
        // scale may differ.
        Random random{seed};
        std::map<std::string, int> outcomes;
        for (int kill = 0; kill < killsPerAction && !HasFailure(); ++kill) {
            // Fractions above 1 let the work finish before the kill. If it wrote 20000 bytes, 0.25
            // tears the write that crosses byte 5000, while 1.5 sets a mark of 30000 that the same
            // work does not reach.
            const double moment = random.between(0.001, 1.5);
            const Doom byClock{.afterTime = duration_cast<std::chrono::nanoseconds>(effort.value().time * moment)};
            const Doom inCommit{.afterBytes = static_cast<std::size_t>(static_cast<double>(effort->bytes) * moment)};
            const Disk left = killed(kill % 2 == 0 ? byClock : inCommit).first;
            const Tables found = tablesOn(left);
            EXPECT_THAT(found, testing::AnyOf(without, with));
            // Files that differ from the brink but hold its tables were caught in mid-write, and
            // SQLite discarded the unfinished part.
            ++outcomes[found == with ? "there" : left == atBrink ? "not begun" : "rolled back"];
            expectCleanStart(left);
        }
        // Kills must have landed on both sides of the commit, or the comparison above would have
        // shown little. A kill before the first write is welcome but not required.
        EXPECT_THAT(outcomes, testing::IsSupersetOf({testing::Key("there"), testing::Key("rolled back")}));
        for (const auto& [outcome, count] : outcomes) fmt::print("{}: {}\n", outcome, count);
        return {without, with};
    }

private:
    Disk readDisk() const { return {{"data.db", folder.read("data.db")}, {"data.db-wal", folder.read("data.db-wal")}}; }

    // In place, for the game holds the files open.
    static void writeDisk(const Disk& disk, const std::string& documents) {
        // Opening the stream empties the file first, so nothing longer that a killed copy left
        // behind survives past the restored bytes.
        for (const auto& [name, bytes] : disk) std::ofstream{documents + '/' + name, std::ios::binary} << bytes;
    }

    static Tables tablesOn(const Disk& disk) {
        const FakePhone phone;
        writeDisk(disk, phone.documentPath(""));
        Tables tables;
        for (const char* table : {"zero", "one", "two", "three"}) tables[table] = readRows(phone, table);
        return tables;
    }

    // Takes the platform from the test's options, as the migration test changes it from the
    // constructor's android.
    void expectCleanStart(const Disk& disk) const {
        FakePhone phone;
        phone.platformName = options.platform;
        writeDisk(disk, phone.documentPath(""));
        Game next{phone.platform, seed};
        // The limit ends a start that never stops loading.
        for (int frame = 0; frame < 1000 && next.loader.getLoading(); ++frame) next.step();
        EXPECT_EQ(next.settings.mode, ScreenMode::showGameSelectScreen);
        EXPECT_FALSE(next.popups.top());
        EXPECT_THAT(phone.alerts, testing::IsEmpty());
        EXPECT_EQ(next.database.load(keys::databaseVersion), databaseVersion);
    }
};

TEST_F(SuddenDeath, AWinComesWithItsScoreAndTheLevelItOpens) {
    enter({});
    startLevel(Campaign::normal, 1);
    // The loop takes the front fish afresh each time, for the list shrinks as they are reached.
    const Roster<FishItem>& school = game().level_objects.fish.itemList;
    while (!school.empty() && !HasFailure()) swimTo(school.front().image->position());
    swimTo(game().finish.position());
    ASSERT_TRUE(driver().waitUntil([this] { return game().finish.mode() == ChestMode::close; }));
    waitSeconds(1.4);

    // The wait above has to stop short of the save. The level still being "open" in the first
    // tables shows that it did.
    const auto [without, with] = killDuring([this] { reaches(ScreenMode::showResults); });
    EXPECT_THAT(without.at("one"), Contains(Pair("normallevelMode1", "open")));
    EXPECT_THAT(with.at("one"), Contains(Pair("normallevelMode1", "played")));
    EXPECT_THAT(with.at("one"), Contains(Pair("normallevelMode2", "open")));
    EXPECT_THAT(with.at("one"), Contains(Pair("totalScore", Not("0"))));
}

TEST_F(SuddenDeath, APurchaseComesWithItsPrice) {
    constexpr int rastaHat = 6;
    enter({.normal = 3, .map = MapType::shopHats, .pearls = 25});
    waitSeconds(2);
    journey::swimToItem(driver(), rastaHat);
    waitSeconds(2);

    const auto [without, with] = killDuring([this] { driver().tapOn("shop_popup_buy.png"); });
    EXPECT_THAT(without.at("one"), Contains(Pair("totalPearls", "25")));
    // The hat costs 10 pearls, so 25 become 15 in the same commit that adds it to the shop's row.
    EXPECT_THAT(with.at("one"), Contains(Pair("totalPearls", "15")));
    EXPECT_THAT(with.at("zero"), Contains(Pair("shop", ",hat_6")));
}

TEST_F(SuddenDeath, ADeletedSlotComesWithItsMarkAsNew) {
    enter({.normal = 20, .maya = 20});
    pressBack(ScreenMode::showGameSelectScreen);
    journey::reachSlots(driver());
    driver().tap(SlotScreen::cardPosition(1) + Vec2{190, -50});
    ASSERT_THAT(popupText(), testing::HasSubstr("delete"));
    waitSeconds(2);

    // Found before the copies are made, so that their measured work is the tap and the frames
    // after it.
    const Vec2 confirm = game().popups.top()->confirm.image->contentBounds().centre();
    const auto [without, with] = killDuring([&] { driver().tap(confirm); });
    EXPECT_THAT(without.at("one"), Contains(Pair("normallevelMode20", "played")));
    // The whole table is compared, so a single level or pearl row left from the old game would
    // fail.
    EXPECT_THAT(with.at("one"), testing::ElementsAre(Pair("gameMode", "new")));
}

TEST_F(SuddenDeath, AMigrationComesWithItsVersion) {
    options.platform = PlatformName::macOSX;
    const FakePhone old;
    Rows hashed{{"totalPearls", "35"}};
    for (int level = 1; level <= maxLevel; ++level) hashed.emplace(fmt::format("levelMode{}", level), "played");
    for (const char* table : {"one", "two", "three"})
        writeRows(old, table, desktopRows({{"gameMode", "play"}, {"dress_hat_name", "tophat"}}, hashed));
    // The old file has to be in place before the launch, which opens it.
    std::filesystem::copy_file(old.documentPath("data.db"), folder.path("data.db"));
    launch();
    driver().wait(400);

    // The work lasts until the new version can be read back, so the finished copy is sure to hold
    // the migrated tables if the wait succeeds.
    const auto migrate = [this] { driver().waitUntil([this] { return store().load(keys::databaseVersion) == 2; }); };
    const auto [without, with] = killDuring(migrate);
    EXPECT_THAT(without.at("three"), Contains(Pair("totalPearls", "35")));
    // The migration doubles the pearls, so 35 become 70. Tables with 70 and no new version would
    // match neither side.
    EXPECT_THAT(with.at("three"), Contains(Pair("totalPearls", "70")));
    EXPECT_THAT(with.at("zero"), Contains(Pair("databaseVersion", "2")));
}

} // namespace
} // namespace inkaroo
