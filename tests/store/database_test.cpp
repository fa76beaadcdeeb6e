/*
 * Runs a Database on save files in a fake phone's folder and checks what stays on disk, what a
 * later start reads back and which files it refuses. Some tests save through the fixture's
 * database and then read the file with plain SQLite; others write raw rows first and open the game
 * on them. A raw look at the rows of the save file waits until the database is closed or reset,
 * since a running one wants the file to itself. Alerts, printed lines and the fixture's two
 * counters record what the game was told on the way.
 */
#include "store/database.h"

#include "frame/settings.h"
#include "full_disk.h"
#include "save_rows.h"
#include "util/hmac.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>
#include <fstream>

namespace inkaroo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Noon of a local day before today: one day each, whatever summer time does to the hours between them.
std::filesystem::file_time_type noonDaysAgo(int days) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The day may drop to zero or below, and mktime carries it into the month before: 3 March less
    // 5 days is day -2, which is 26 February in a common year. A negative count goes forward, so
    // -365 is a year ahead.
    local.tm_mday -= days;
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    // Leaves it to mktime whether summer time holds on the target day; today's flag could shift
    // noon by an hour.
    local.tm_isdst = -1;
    const auto noon = std::chrono::system_clock::from_time_t(std::mktime(&local));
    return std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(
        std::chrono::file_clock::from_sys(noon));
}

class SaveStore : public testing::Test {
protected:
    // Saves that name no table go to the running game's own, here table "one".
    SaveStore() { settings.gameNumber = 1; }

    // Whatever was open ends as in a crash.
    void open() {
        // emplace destroys the old Database before it builds the new one, so the file is free
        // again. If the constructor throws, the optional stays empty. The counters are connected
        // after the constructor returns, so they miss whatever is raised inside it, and they add
        // up over several opens.
        database.emplace(phone.platform, settings);
        database->notifyHackers.connect([this] { ++alarms; }).detach();
        database->committed.connect([this] { ++commits; }).detach();
    }

    std::string bytes(const std::string& of = {}) const {
        // A file that is missing reads as an empty string, so a test that compares copies must
        // first check that there is something in them.
        std::ifstream file{of.empty() ? path : of, std::ios::binary};
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    void expectRefused(const std::string& reason) {
        const std::string before = bytes();
        EXPECT_THAT([this] { open(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path), HasSubstr(reason))));
        // The comparison sits inside EXPECT_TRUE so that a failure does not print the whole binary
        // file.
        EXPECT_TRUE(bytes() == before);
    }

    // Starts the game that many times, each saving its number as the pearls, with the last good copy's time set
    // before each as if its start had been then. Answers the pearls of the generations of good copies kept.
    std::vector<int> pearlsOfGenerations(int starts,
                                         const std::function<std::filesystem::file_time_type(int)>& lastGoodTime) {
        const std::string lastGood = phone.documentPath("data.last-good.db");
        for (int start = 0; start < starts; ++start) {
            // Start 0 finds no copy, and neither does start 1, because the copy is made from what
            // the previous start saved. Start 2 is the first to date one, and that one holds 0
            // pearls.
            if (std::filesystem::exists(lastGood)) std::filesystem::last_write_time(lastGood, lastGoodTime(start));
            open();
            database->save(keys::totalPearls, start);
            database->closeDatabase();
        }
        std::vector<int> kept;
        // A directory is listed in no particular order, so callers sort the result or compare it
        // as a set. Every generation must hold a totalPearls row, as the result of find is used
        // unchecked.
        for (const auto& entry : std::filesystem::directory_iterator{phone.documentPath("")})
            if (entry.path().filename().string().starts_with("data.good."))
                kept.push_back(std::stoi(readRows(entry.path(), "one").find("totalPearls")->second));
        return kept;
    }

    // Declared before path, which is built from it, and before database, which is destroyed first
    // and so never outlives the phone and settings it was given.
    FakePhone phone;
    std::string path = phone.documentPath("data.db");
    Settings settings;
    std::optional<Database> database;
    int alarms = 0;
    int commits = 0;
};

TEST_F(SaveStore, WritesTextRowsWithTheirIntegrityRows) {
    // Goes into the key of the integrity hash, so it is fixed before the database opens; that lets
    // the expected hash below be a constant.
    phone.config.saveSalt = "7q!ink#4z-r0o";
    open();
    database->save(keys::totalPearls, 40);
    database->commit();
    EXPECT_EQ(database->add(keys::totalPearls, 10), 50);
    database->save(keys::inkoOldX, 1.0 / 3);
    // The quote and the SQL after it must come back as plain text, with table one still there to
    // be read.
    database->save(keys::dress_upg_names, "'); DROP TABLE one; --");
    database->save(keys::useGameCenter, Consent::given);
    // The last argument picks the table, whatever game is running: 3 is "three". useGameCenter
    // goes to "zero" without being told, and its yes is written "t" where this key writes whole
    // words.
    database->save(keys::moviePending("movie2"), false, 3);
    database->closeDatabase();

    EXPECT_EQ(readRows(phone, "one"), (Rows{{"totalPearls", "50"},
                                            {"#totalPearls", "9c2fccbc095e7f472d0d4e2348710263ef11e92c"},
                                            {"inkoOldX", "0.33333333333333"},
                                            {"dress_upg_names", "'); DROP TABLE one; --"}}));
    EXPECT_EQ(readRows(phone, "zero"), (Rows{{"useGameCenter", "t"}}));
    EXPECT_EQ(readRows(phone, "three"), (Rows{{"movie2", "false"}}));
    // readRows turns every value into a string, so the stored type has to be asked of SQLite
    // itself.
    EXPECT_EQ(openSave(phone).execAndGet("SELECT count(*) FROM one WHERE typeof(value) != 'text'").getInt(), 0);

    open();
    EXPECT_EQ(database->load(keys::totalPearls), 50);
    EXPECT_EQ(alarms, 0);
}

// Three cases meet here: totalPearls has an integrity row that does not match, totalScore has
// none, and shopMode is a plain key that needs none. The first two make the two alarms, and a key
// that is absent altogether makes none.
TEST_F(SaveStore, AValueWithoutAMatchingIntegrityRowRaisesTheAlarmAndIsStillReturned) {
    phone.platformName = PlatformName::win;
    writeRows(phone, "one", {{"totalPearls", "999"}, {"#totalPearls", "9"}, {"totalScore", "5"}, {"shopMode", "1"}});
    open();
    EXPECT_EQ(database->load(keys::shopMode), 1);
    EXPECT_EQ(database->find(keys::levelCost), std::nullopt);
    EXPECT_EQ(alarms, 0);
    EXPECT_EQ(database->load(keys::totalPearls), 999);
    EXPECT_EQ(database->load(keys::totalScore), 5);
    EXPECT_EQ(alarms, 2);
    EXPECT_EQ(phone.printed.at(0), "!!!--- DATABASE ---!!! Hashcheck failed for: totalPearls");
}

TEST_F(SaveStore, SenselessValuesReadAsTheDefault) {
    open();
    for (const char* text : {"", "many", "12 pearls", "nan", "inf"}) {
        // saveText skips the typed save but still gets the protection of the key, so the default
        // comes from the text failing to parse and not from a missing integrity row. "12 pearls"
        // must not pass for 12.
        database->saveText("levelCost", text, 1, Protection::hashed);
        database->saveText("levelType", text, 1, Protection::plain);
        EXPECT_EQ(database->load(keys::levelCost), 40) << text;
        EXPECT_EQ(database->levelType(), MapType::normal) << text;
    }
}

TEST_F(SaveStore, NumbersStayInTheirRangesAndSumsStopAtTheEnd) {
    constexpr int most = std::numeric_limits<int>::max();
    open();
    // Out of range is not senseless: these numbers are moved to the nearest end of the key's range
    // instead of falling back to the default. bonusPayMode ends at 10, so 99 reads as 10, and
    // 3000000000, too big for an int, reads as 2147483647.
    for (const auto& [key, text, read] :
         std::vector<std::tuple<SaveKey<int>, std::string, int>>{{keys::levelCost, "-100000", startlevelCost},
                                                                 {keys::totalPearls, "-5", 0},
                                                                 {keys::bonusPayMode, "99", 10},
                                                                 {keys::levelHiscore(Campaign::maya, 3), "-1", 0},
                                                                 {keys::totalScore, "2147483647", most},
                                                                 {keys::totalScore, "3000000000", most},
                                                                 {keys::levelCost, "1e99", most},
                                                                 {keys::totalPearls, "-3000000000", 0}}) {
        database->saveText(key.name, text, 1, key.protection);
        EXPECT_EQ(database->load(key), read) << key.name;
    }
    // 2147483637 + 200 would overflow an int and stops at 2147483647. Taking that much away again
    // gives 0, and one less is still 0.
    database->save(keys::totalPearls, most - 10);
    EXPECT_EQ(database->add(keys::totalPearls, 200), most);
    EXPECT_EQ(database->add(keys::totalPearls, -most), 0);
    EXPECT_EQ(database->add(keys::totalPearls, -1), 0);
    EXPECT_EQ(alarms, 0);
}

// The raw table has no unique key, so a name can occur twice; rows with equal names are written in
// the order listed here, which makes "1" the later one. Reading does not tidy the pair up: both
// are still there at the end.
TEST_F(SaveStore, TheLastOfTwoRowsCountsAndDeletingTouchesNothingElse) {
    writeRows(phone, "one",
              {{"shopMode", "0"},
               {"shopMode", "1"},
               {"hint3", "1"},
               {"#hint3", hmacSha1("#hint3" + phone.config.saveSalt, "1")}});
    writeRows(phone, "two", {{"shopMode", "1"}});
    open();
    EXPECT_EQ(database->load(keys::shopMode), 1);
    // Takes the integrity row "#hint3" along with the value.
    database->deleteKey("hint3", 1);
    // Empties the table but leaves it standing, or the read of "two" below would throw.
    database->dropTable(2);
    // With no game running, a save of a game's key goes nowhere: find gives nothing, and neither
    // "one" nor "zero" gains a row.
    settings.gameNumber.reset();
    database->save(keys::shopMode, 7);
    EXPECT_EQ(database->find(keys::shopMode), std::nullopt);
    database->closeDatabase();

    EXPECT_EQ(readRows(phone, "one"), (Rows{{"shopMode", "0"}, {"shopMode", "1"}}));
    EXPECT_THAT(readRows(phone, "two"), IsEmpty());
    EXPECT_THAT(readRows(phone, "zero"), IsEmpty());
}

TEST_F(SaveStore, ACommitThatBreaksOffHalfwayLeavesNothingOfItself) {
    writeRows(phone, "one", {{"gameMode", "play"}});
    writeRows(phone, "two", {});
    // RAISE(FAIL) stops the statement but undoes nothing done before it and leaves the transaction
    // open. The emptied table one would therefore stay empty unless the commit itself rolled back.
    // Table two is created beforehand because a trigger needs a table to hang on.
    openSave(phone).exec("CREATE TRIGGER breakOff BEFORE INSERT ON two WHEN NEW.key LIKE '#%' "
                         "BEGIN SELECT RAISE(FAIL, 'broken off'); END");
    open();
    database->dropTable(1);
    database->save(keys::totalPearls, 40, 2);
    database->commit();
    database.reset();

    EXPECT_EQ(readRows(phone, "one"), (Rows{{"gameMode", "play"}}));
    EXPECT_THAT(readRows(phone, "two"), IsEmpty());
}

TEST_F(SaveStore, AFullDiskIsToldOnceAndItsWritesLandWhenThereIsRoom) {
    open();
    database->save(keys::totalPearls, 40);
    database->commit();
    {
        // Writes fail with an error for as long as this block lasts. Both commits in it fail, yet
        // there is one alert and the count of commits stays at 1.
        const FullDisk full;
        for (const int pearls : {50, 60}) {
            database->save(keys::totalPearls, pearls);
            database->commit();
        }
    }
    EXPECT_THAT(phone.alerts, ElementsAre(HasSubstr(path)));
    EXPECT_EQ(commits, 1);

    // This commit carries the writes that failed before as well: 60, the later of the two values,
    // is read after the restart, and its integrity row has landed with it.
    database->save(keys::shopMode, 1);
    database->commit();
    EXPECT_EQ(commits, 2);
    open();
    EXPECT_EQ(database->load(keys::totalPearls), 60);
    EXPECT_EQ(alarms, 0);
}

TEST_F(SaveStore, ASaveThatFailsAtExitIsPrinted) {
    open();
    // Lives to the end of the test, so the write at closing fails too. No later commit could
    // report it, which leaves the printed line as the only word of it.
    const FullDisk full;
    database->save(keys::totalPearls, 40);
    database->closeDatabase();
    EXPECT_THAT(phone.printed, ElementsAre(AllOf(HasSubstr("Your progress was not saved"), HasSubstr(path))));
}

TEST_F(SaveStore, KeepsALastGoodCopyOnlyOfAFileThatPassesItsChecks) {
    const std::string lastGood = phone.documentPath("data.last-good.db");
    open();
    database->closeDatabase();
    // The second start finds a file without any rows, and such a file is not worth a copy.
    open();
    EXPECT_FALSE(std::filesystem::exists(lastGood));
    database->save(keys::totalPearls, 40);
    database->closeDatabase();

    // The copy is taken at the start, from the file as the last run left it, so it holds the 40
    // pearls.
    open();
    database.reset();
    const std::string good = bytes(lastGood);
    EXPECT_THAT(good, testing::Not(IsEmpty()));
    // A changed value, which the game meets as tampering, and an integrity row whose key no longer names it, which a
    // start refuses.
    for (const std::string_view harm : {"UPDATE one SET value = '41' WHERE key = 'totalPearls'",
                                        "UPDATE one SET key = '#totalPearlz' WHERE key = '#totalPearls'"}) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // SQLite opens the file.
        std::ofstream{path, std::ios::binary} << good;
        openSave(phone).exec(std::string{harm});
        // Whether the start goes through or is refused does not matter here; either way the copy
        // must keep its old bytes.
        try {
            open();
        } catch (const Refusal&) {
        }
        database.reset();
        EXPECT_TRUE(bytes(lastGood) == good) << harm;
    }
}

TEST_F(SaveStore, KeepsTheNewestFewCopiesBeforeARewrite) {
    open();
    database->save(keys::totalPearls, 40);
    database->commit();
    // Seven are asked for and five stay.
    for (int copy = 0; copy < 7; ++copy) database->keepCopy();
    database.reset();

    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator{phone.documentPath("")})
        if (entry.path() != path && entry.path().extension() == ".db") copies.push_back(entry.path());
    EXPECT_EQ(copies.size(), 5);
    for (const std::string& copy : copies)
        EXPECT_EQ(SQLite::Database{copy}.execAndGet("SELECT value FROM one WHERE key = 'totalPearls'").getString(),
                  "40");
}

TEST_F(SaveStore, NeverLetsGoOfTheCopyJustTakenWhenTheOlderOnesLieLater) {
    open();
    database->save(keys::totalPearls, 40);
    database->commit();
    // Taken while the clock was a year ahead.
    const auto ahead = std::filesystem::file_time_type::clock::now() + std::chrono::hours{24 * 365};
    std::vector<std::string> older;
    for (int copy = 1; copy <= 5; ++copy) {
        older.push_back(phone.documentPath(fmt::format("data.2999-12-30-00000{}.db", copy)));
        std::filesystem::copy_file(path, older.back());
        // By time as well as by name the five now lie after the copy about to be taken. Six are
        // one too many, and dropping the oldest by either order would drop the new one.
        std::filesystem::last_write_time(older.back(), ahead);
    }
    database->keepCopy();
    database.reset();

    std::vector<std::string> taken = copiesOf(phone);
    EXPECT_EQ(taken.size(), 5);
    std::erase_if(taken, [&](const std::string& copy) { return std::ranges::find(older, copy) != older.end(); });
    ASSERT_THAT(taken, testing::SizeIs(1));
    EXPECT_EQ(readRows(taken.front(), "one").find("totalPearls")->second, "40");
}

TEST_F(SaveStore, KeepsTheGoodCopiesOfTheLastFewStartsAndOfTheLastDaysPlayed) {
    constexpr int days = 10;
    const std::string lastGood = phone.documentPath("data.last-good.db");
    // Each start a day after the one before.
    std::vector<int> kept = pearlsOfGenerations(days + 1, [&](int start) { return noonDaysAgo(days - start + 1); });
    std::ranges::sort(kept);
    // The first start's file held no rows yet; of the rest, one a day for the last week.
    EXPECT_EQ(kept, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(readRows(lastGood, "one").find("totalPearls")->second, "9");
}

// Names tell the local time of a start, which may have been set wrong: ten starts with the clock a year ahead, then
// three with it set right.
TEST_F(SaveStore, KeepsTheGoodCopiesOfTheNewestStartsWhateverTheirNamesSay) {
    constexpr int aheadStarts = 10;
    constexpr int starts = aheadStarts + 3;
    const std::string lastGood = phone.documentPath("data.last-good.db");
    // Copies with up to 8 pearls are dated a year ahead, those with 9 and 10 today. Ordered by
    // date, the two newest would come last; 10, 9 and 8 must all be kept. The rule of days may
    // keep others, hence the superset.
    const std::vector<int> kept =
        pearlsOfGenerations(starts, [](int start) { return noonDaysAgo(start <= aheadStarts ? -365 : 0); });
    // The last good copy holds the newest, and the generations before it the three before that.
    EXPECT_EQ(readRows(lastGood, "one").find("totalPearls")->second, std::to_string(starts - 2));
    EXPECT_THAT(kept, testing::IsSupersetOf({starts - 3, starts - 4, starts - 5}));
}

TEST_F(SaveStore, ASaveWhoseFileLeftItsFolderIsToldAsNotSaved) {
    for (const auto& leave : std::vector<std::function<void()>>{[this] { std::filesystem::remove(path); },
                                                                [this] {
                                                                    // The path still leads to a file with the same
                                                                    // bytes, but it is another file: the open database
                                                                    // goes on writing to the one that was moved, so
                                                                    // checking that the path exists is not enough.
                                                                    std::filesystem::rename(path, path + ".away"),
                                                                        std::filesystem::copy_file(path + ".away",
                                                                                                   path);
                                                                }}) {
        std::filesystem::remove(path);
        phone.alerts.clear();
        open();
        database->save(keys::totalPearls, 40);
        database->commit();
        // Comes after a good commit, so the single alert belongs to the second one.
        leave();
        database->save(keys::totalPearls, 50);
        database->commit();
        EXPECT_THAT(phone.alerts, ElementsAre(HasSubstr("no longer in its folder")));
        database.reset();
        std::filesystem::remove(path + ".away");
    }
}

TEST_F(SaveStore, RefusesADamagedFileAndLeavesItAlone) {
    writeRows(phone, "one", {{"gameMode", "play"}});
    const std::string sound = bytes();
    const std::string brokenPage = sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x');
    // No SQLite header at all, a file that ends 404 bytes into its second page, and one whose
    // first page is whole while the rest is rubbish, which a look at the header alone would pass.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, 4500), brokenPage}) {
        std::ofstream{path, std::ios::binary} << damaged;
        expectRefused("is damaged");
    }

    std::filesystem::remove(path);
    // A sound SQLite file, but its table lacks the key and value columns.
    openSave(phone).exec("CREATE TABLE three (name, price)");
    expectRefused("is damaged");
}

TEST_F(SaveStore, RefusesAFileThatADesktopWroteOnAPhone) {
    phone.platformName = PlatformName::iPhoneOS;
    // The integrity row here merely repeats the value, where a phone expects a salted hash. That
    // gets a reason of its own instead of counting as damage.
    writeRows(phone, "one", desktopRows({{"gameMode", "play"}}, {{"totalPearls", "35"}}));
    expectRefused("another kind of platform");
}

TEST_F(SaveStore, ProbingTheLockOfARunningGameLeavesItHeld) {
    open();
    // Each probe ends with its statement. If its end released the game's lock, the second probe
    // would get hold of it.
    for (int probe = 0; probe < 2; ++probe) EXPECT_FALSE(SaveLock{path}.held()) << probe;
    database.reset();
    EXPECT_TRUE(SaveLock{path}.held());
}

TEST_F(SaveStore, RefusesAFileThatItCannotHaveToItself) {
    {
        const Database otherCopy{phone.platform, settings};
        expectRefused("in use");
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // Checked without expectRefused, which compares the bytes of a file, and here the path is a
    // folder.
    EXPECT_THAT([this] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("it is a folder")));
}

} // namespace

} // namespace inkaroo
