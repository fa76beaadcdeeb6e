/*
 * Harms a save file on a fake phone in many ways, starts the game on it, and compares what the
 * player is shown and which files are left with what is expected. The shared path begins with
 * startedOnce, which lays down the two-slot save and starts the game so that a last good copy lies
 * beside it; the harm must come after that, or there would be no copy to go back to. A table of
 * Damage entries drives one parameterised test, which also checks that rows readable after the
 * harm are still somewhere in the folder after later starts. The tests after it take the Refusal
 * that a start throws, run the remedy it carries, and look at the files and at the next start.
 */
#include "damaged_save.h"
#include "store/full_disk.h"
#include "store/save_copies.h"
#include "store/save_rows.h"
#include "util/hmac.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

using testing::IsSubsetOf;

constexpr std::string_view tamperNotice = "popup: nuh ah ah||you didn't say the magic word!";
// The save from twoSlotSave as startAndLook words it: 120 pearls in slot 1, 240 in slot 2, and a
// third slot not yet begun. Seeing this text after harm means that the player's progress came
// through.
constexpr std::string_view untouched = "slots: 120 240 new";
constexpr int most = std::numeric_limits<int>::max();

// Works on the file through SQLite directly, so no integrity row is updated along with a value.
// The connection is a temporary that closes at the end of the statement, before a game is started
// on the file. Without OPEN_CREATE, a missing file throws instead of being made anew.
void edit(const FakePhone& phone, const std::string& statements) {
    SQLite::Database{phone.documentPath("data.db"), SQLite::OPEN_READWRITE}.exec(statements);
}

// A row with an integrity row that matches, as if the game had written it.
std::string signedRow(const FakePhone& phone, const std::string& table, const std::string& key,
                      const std::string& value) {
    // The hash is keyed with '#', the key and the phone's salt, so a signature made for one key
    // does not fit another. Both statements are updates: where the key or its '#' row is absent,
    // nothing is added. The text ends in a semicolon, so callers can append further statements.
    // Values go into the SQL unescaped and must hold no quote.
    return fmt::format(
        "UPDATE {0} SET value = '{2}' WHERE key = '{1}'; UPDATE {0} SET value = '{3}' WHERE key = '#{1}';", table, key,
        value, hmacSha1('#' + key + phone.config.saveSalt, value));
}

// Truncates an existing file in place or creates a new one. Binary mode keeps the bytes exactly as
// given, which the later comparisons byte by byte rely on.
void overwrite(const FakePhone& phone, const std::string& name, std::string_view bytes) {
    std::ofstream{phone.documentPath(name), std::ios::binary} << bytes;
}

// Flips the bit of value 0x10, so 'o' (0x6F) becomes 0x7F. The offset must lie inside the file:
// past the end the read fails, and the stream then writes nothing.
void flipBit(const std::string& path, std::size_t offset) {
    std::fstream file{path, std::ios::binary | std::ios::in | std::ios::out};
    file.seekg(static_cast<std::streamoff>(offset));
    const char byte = static_cast<char>(file.get() ^ 0x10);
    // Reading moved the shared position on by one, and a file stream needs a seek between a read
    // and a write.
    file.seekp(static_cast<std::streamoff>(offset));
    file.put(byte);
}

// The two-slot save as a player's folder holds it.
const std::string& pristine();

// SQLite's write-ahead log opens with a 32-byte header; each frame after it is a 24-byte header
// and one page, here of 4096 bytes.
constexpr std::size_t logHeader = 32;
constexpr std::size_t logFrame = 24 + 4096;

// Its log, and one bit of its frame `frame`, counted from 0.
void leaveLogWithAFlippedBit(FakePhone& phone, std::size_t frame) {
    leaveLog(phone);
    // Strikes 2000 bytes into the page of the frame, past its header: byte 2056 of the log for
    // frame 0, byte 6176 for frame 1. The frame's checksum then no longer fits, and SQLite replays
    // a log only up to the first such frame. The table below expects a flip in frame 0 to be
    // refused, and one in frame 1, the last, to be passed over.
    flipBit(phone.documentPath("data.db-wal"), logHeader + frame * logFrame + 24 + 2000);
}

std::vector<fs::path> filesStartingWith(const FakePhone& phone, std::string_view start) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator{phone.documentPath("")})
        if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
    return found;
}

// A version-1 file as the Parts give its layout, with the integrity rows that its migration reads.
void writeVersionOne(FakePhone& phone, const std::string& extraRow) {
    // The current file already has tables of these names, and CREATE TABLE would fail on them.
    // Copies beside it stay.
    fs::remove(phone.documentPath("data.db"));
    // Keyed in the same way as in signedRow, but these rows are inserted, since the tables start
    // out empty.
    const auto hash = [&](const std::string& key, const std::string& value) {
        return hmacSha1('#' + key + phone.config.saveSalt, value);
    };
    std::string statements;
    for (const char* table : {"zero", "one", "two", "three"})
        statements += fmt::format("CREATE TABLE {} (id INTEGER PRIMARY KEY, key, value);", table);
    // With `hashed` false the value stands alone, as levelMode3 does below; the migration must
    // still carry it over, and the test reads it back as level 3 of the normal campaign.
    const auto row = [&](const std::string& table, const std::string& key, const std::string& value, bool hashed) {
        statements += fmt::format("INSERT INTO {} (key, value) VALUES ('{}', '{}');", table, key, value);
        if (hashed)
            statements +=
                fmt::format("INSERT INTO {} (key, value) VALUES ('#{}', '{}');", table, key, hash(key, value));
    };
    row("zero", "shop", "hat.tophat", true);
    row("one", "gameMode", "play", true);
    // The table expects these 35 pearls to be shown as 70 once the file has been migrated.
    row("one", "totalPearls", "35", true);
    row("one", "highestlevel", "3", true);
    row("one", "levelMode3", "played", false);
    row("two", "gameMode", "new", true);
    row("three", "gameMode", "new", true);
    statements += extraRow;
    SQLite::Database{phone.documentPath("data.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}.exec(statements);
}

// One way to harm a save. `harm` runs on a folder that has been started once, `shown` is the exact
// text expected from the first start after it, and `check` may be left empty. The name also
// becomes part of the test's name, so two entries must differ in their letters or digits.
struct Damage {
    std::string name;
    std::function<void(FakePhone&)> harm;
    std::string shown;
    // What else must hold in the game that was started on it.
    std::function<void(Game&, FakePhone&)> check;
};

// GoogleTest finds this by the type of its argument and prints the name in a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

constexpr std::string_view backToLastGood = ", back to data.last-good.db";

// Builds the text as startAndLook words a refusal, for example "refused: The save file is damaged,
// back to data.last-good.db". `wayBack` brings its own comma and space, so other endings such as
// ", Start afresh" fit in.
std::string refused(std::string_view title, std::string_view wayBack = backToLastGood) {
    return fmt::format("refused: {}{}", title, wayBack);
}

// Built once and kept for the whole run. The lambdas run later, inside the tests, each on a phone
// of its own.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> all{
        {"a protected value",
         [](auto& phone) { edit(phone, "UPDATE one SET value = '920' WHERE key = 'totalPearls'"); },
         std::string{tamperNotice}},
        {"its integrity row",
         [](auto& phone) { edit(phone, "UPDATE two SET value = 'f' || substr(value, 2) WHERE key = '#totalScore'"); },
         std::string{tamperNotice}},
        {"an unprotected number that reads as none",
         [](auto& phone) { edit(phone, "UPDATE two SET value = '-4o' WHERE key = 'inkoLevelSelectX'"); },
         refused("The save file is damaged")},
        {"one bit of the time played",
         [](auto& phone) { edit(phone, "UPDATE two SET value = '2469#' WHERE key = 'timeTotal'"); },
         refused("The save file is damaged")},
        {"one bit of the worn hat",
         [](auto& phone) { edit(phone, "UPDATE one SET value = '7' WHERE key = 'dress_hat_name'"); },
         refused("The save file is damaged")},
        {"a worn upgrade that was never bought",
         [](auto& phone) { edit(phone, "UPDATE two SET value = ',1,3' WHERE key = 'dress_upg_names'"); },
         refused("The save file is damaged")},
        {"an unprotected value of a few words",
         [](auto& phone) { edit(phone, "UPDATE two SET value = 'nprmal' WHERE key = 'levelType'"); },
         refused("The save file is damaged")},
        {"one bit of a slot's mode",
         [](auto& phone) { edit(phone, "UPDATE one SET value = 'plax' WHERE key = 'gameMode'"); },
         refused("The save file is damaged")},
        {"the time of an older copy, set ahead",
         [](auto& phone) {
             // A start with play and another after it change the save and leave older copies named
             // data.good. beside the last good one.
             startAndLook(phone, {}, true);
             startAndLook(phone);
             // Puts the older copies a year ahead of now. A choice by file time would pick one of
             // them, yet the way back must still be data.last-good.db.
             for (const fs::path& copy : filesStartingWith(phone, "data.good."))
                 fs::last_write_time(copy, fs::file_time_type::clock::now() + std::chrono::hours{24 * 365});
             fs::resize_file(phone.documentPath("data.db"), fs::file_size(phone.documentPath("data.db")) - 1);
         },
         refused("The save file is damaged")},
        {"one bit of its log, with no copy",
         [](auto& phone) {
             // The prefix removes the save along with its copies, so it is written again before
             // the log is left: leaveLog needs a file to work from. With no copy to go back to,
             // the offer expected is to open the file.
             for (const fs::path& copy : filesStartingWith(phone, "data.")) fs::remove(copy);
             overwrite(phone, "data.db", pristine());
             leaveLogWithAFlippedBit(phone, 0);
         },
         refused("The save file's log is damaged", ", Open it")},
        {"one bit of the last frame of its log", [](auto& phone) { leaveLogWithAFlippedBit(phone, 1); },
         std::string{untouched},
         [](Game& game, FakePhone&) { EXPECT_EQ(game.database.load(keys::levelType, 2), MapType::maya); }},
        {"an integrity row of a plain key",
         [](auto& phone) { edit(phone, "INSERT INTO one (key, value) VALUES ('#gameMode', 'e00fd2d0d6d5')"); },
         std::string{untouched},
         [](Game&, FakePhone& phone) {
             // The surplus row must neither stop the start nor be dropped from the copy that the
             // start takes.
             EXPECT_THAT(readableRows(phone.documentPath("data.last-good.db")),
                         testing::Contains(Row{"one", "#gameMode", "e00fd2d0d6d5"}));
         }},
        {"an integrity row, removed", [](auto& phone) { edit(phone, "DELETE FROM one WHERE key = '#totalPearls'"); },
         std::string{tamperNotice},
         [](Game&, FakePhone& phone) {
             // The row was deleted from data.db alone. The copy from the start before must still
             // have it, so a start that ends in the tamper popup may not replace that copy.
             EXPECT_THAT(readableRows(phone.documentPath("data.last-good.db")),
                         testing::Contains(testing::FieldsAre("one", "#totalPearls", testing::_)));
         }},
        {"nothing, but it is of version 1 and holds one more row",
         [](auto& phone) { writeVersionOne(phone, "INSERT INTO one (key, value) VALUES ('levelSelectX', '5');"); },
         "slots: 70 new new",
         [](Game& game, FakePhone&) {
             // Version 1 had this row as levelMode3, with no campaign in its key and no integrity
             // row.
             EXPECT_EQ(game.database.load(keys::levelMode(Campaign::normal, 3), 1), LevelMode::played);
         }},
        {"nothing, but it is of a newer version and holds a row of its own",
         [](auto& phone) {
             // The new version number is signed, so it passes as written by a later game and not
             // as damage. The extra row has a key that this version would refuse in a file of its
             // own, as a later entry does with levelMode7.
             edit(phone, signedRow(phone, "zero", "databaseVersion", "4") +
                             "INSERT INTO one (key, value) VALUES ('levelSelectX', '5')");
         },
         std::string{untouched},
         [](Game& game, FakePhone&) {
             // The number must stay 4, not be written down to this game's own, and the unknown row
             // must stay as well, so that the newer game finds its file as it left it.
             EXPECT_EQ(game.database.load(keys::databaseVersion), 4);
             EXPECT_TRUE(game.database.rowsOf(1).contains("levelSelectX"));
         }},
        {"a version-1 key in the current layout",
         [](auto& phone) { edit(phone, "INSERT INTO one (key, value) VALUES ('levelMode7', 'played')"); },
         refused("The save file is damaged")},
        {"the key of an unprotected value",
         [](auto& phone) { edit(phone, "UPDATE one SET key = 'gameMod' WHERE key = 'gameMode'"); },
         refused("The save file is damaged")},
        {"one bit of a protected value's key",
         [](auto& phone) {
             // 127 is 'o' (111) with the bit of value 16 set. It does not print, so SQL's char()
             // puts it into the key.
             edit(phone, "UPDATE one SET key = 'n' || char(127) || 'rmallevelMode2' WHERE key = 'normallevelMode2'");
         },
         refused("The save file is damaged")},
        {"one bit of an integrity row's key",
         [](auto& phone) { edit(phone, "UPDATE one SET key = '#normallevelMode6' WHERE key = '#normallevelMode2'"); },
         refused("The save file is damaged")},
        {"the version row",
         [](auto& phone) { edit(phone, "UPDATE zero SET value = '#' WHERE key = 'databaseVersion'"); },
         refused("The save file is damaged")},
        // Which would take it for newer, and check none of its keys and values.
        {"one bit of the version row",
         [](auto& phone) {
             edit(phone, "UPDATE zero SET value = '7' WHERE key = 'databaseVersion';"
                         "UPDATE one SET value = 'urue' WHERE key = 'soundOn'");
         },
         refused("The save file is damaged")},
        {"the version row, where older versions of the game wrote no integrity row",
         [](auto& phone) {
             edit(phone, "UPDATE zero SET value = '#' WHERE key = 'databaseVersion';"
                         "DELETE FROM zero WHERE key = '#databaseVersion'");
         },
         std::string{untouched},
         [](Game& game, FakePhone&) {
             // With no integrity row to contradict it, the unreadable version is replaced by the
             // current one, and the missing integrity row is written too.
             EXPECT_EQ(game.database.load(keys::databaseVersion), databaseVersion);
             EXPECT_TRUE(game.database.rowsOf(0).contains("#databaseVersion"));
         }},
        {"its last byte",
         [](auto& phone) {
             // A database file is a whole number of pages long, so one byte less already shows
             // that its end is missing.
             fs::resize_file(phone.documentPath("data.db"), fs::file_size(phone.documentPath("data.db")) - 1);
         },
         refused("The save file is damaged")},
        {"the whole file, emptied", [](auto& phone) { overwrite(phone, "data.db", ""); },
         refused("The save file is empty")},
        {"the whole file, removed", [](auto& phone) { fs::remove(phone.documentPath("data.db")); },
         refused("The save file is missing")},
        {"one bit of its log",
         [](auto& phone) {
             leaveLog(phone);
             // The same byte as leaveLogWithAFlippedBit strikes in frame 0: 32 + 24 + 2000 = 2056.
             // Here the last good copy is still there, so the way back is that copy and not
             // opening the file.
             flipBit(phone.documentPath("data.db-wal"), 32 + 24 + 2000);
         },
         refused("The save file's log is damaged")},
        {"the last good copy too",
         [](auto& phone) {
             // Shortening the copy as well leaves nothing good to go back to, so the offer must
             // change to starting afresh.
             for (const char* name : {"data.db", "data.last-good.db"})
                 fs::resize_file(phone.documentPath(name), fs::file_size(phone.documentPath(name)) - 1);
         },
         refused("The save file is damaged", ", Start afresh")},
        {"nothing, but the platform is a desktop", [](auto& phone) { phone.platformName = PlatformName::win; },
         refused("The save file is from another kind of platform", ", no copy")},
        {"nothing, but the platform is another desktop", [](auto& phone) { phone.platformName = PlatformName::macOSX; },
         refused("The save file is from another kind of platform", ", no copy")},
        {"slot 1's mode, removed", [](auto& phone) { edit(phone, "DELETE FROM one WHERE key = 'gameMode'"); },
         "slots: new 240 new"},
        {"slot 1's mode, emptied",
         [](auto& phone) { edit(phone, "UPDATE one SET value = NULL WHERE key = 'gameMode'"); }, "slots: new 240 new"},
        {"slot 1's table, dropped", [](auto& phone) { edit(phone, "DROP TABLE one"); }, "slots: new 240 new"},
        {"the version row, removed", [](auto& phone) { edit(phone, "DELETE FROM zero WHERE key = 'databaseVersion'"); },
         refused("The save file is damaged")},
        {"the version row's integrity row, removed, as older versions of the game wrote it",
         [](auto& phone) { edit(phone, "DELETE FROM zero WHERE key = '#databaseVersion'"); }, std::string{untouched},
         [](Game& game, FakePhone&) { EXPECT_TRUE(game.database.rowsOf(0).contains("#databaseVersion")); }},
        {"the version row and its integrity row, removed",
         [](auto& phone) { edit(phone, "DELETE FROM zero WHERE key IN ('databaseVersion', '#databaseVersion')"); },
         std::string{untouched},
         [](Game& game, FakePhone&) {
             // A file without a version must not be taken for version 1, whose shop row held names
             // such as hat.tophat. The value here, in the current form, shows that no migration
             // ran over it.
             EXPECT_EQ(game.database.load(keys::shop), ",hat_6,upg_1");
             EXPECT_EQ(game.database.load(keys::databaseVersion), databaseVersion);
         }},
        {"the version row, set back to 1 on the current layout",
         [](auto& phone) { edit(phone, signedRow(phone, "zero", "databaseVersion", "1")); }, std::string{untouched}},
        {"numbers, at their brink",
         [](auto& phone) {
             // The four values are signed, so the start accepts them and the arithmetic of the
             // game has to cope with them.
             edit(phone, signedRow(phone, "one", "levelCost", "-100000") +
                             signedRow(phone, "one", "totalPearls", "2147483600") +
                             signedRow(phone, "one", "normallevelHiscore1", "2147483647") +
                             signedRow(phone, "one", "normallevelHiscore2", "2147483647"));
         },
         "slots: 2147483600 240 new",
         [](Game& game, FakePhone&) {
             // Selects slot 1 for the calls below, which name no slot. It is reset at the end, so
             // the start goes on as if no slot had been entered.
             game.settings.gameNumber = 1;
             // A negative cost is read as the starting cost.
             EXPECT_EQ(game.database.load(keys::levelCost), startlevelCost);
             // 2147483600 + 200 would pass the largest int, 2147483647, by 153; the sum must stop
             // there and not wrap round to a negative number.
             EXPECT_EQ(game.database.add(keys::totalPearls, 200), most);
             // Two levels already hold the largest score, so a third would bring the sum to three
             // times what an int can hold. The total must stop at the largest.
             game.totalScore.saveLevelScore(Campaign::normal, 3, most);
             EXPECT_EQ(game.database.load(keys::totalScore), most);
             game.settings.gameNumber.reset();
         }},
        {"a receipt's integrity row, removed",
         [](auto& phone) { edit(phone, "DELETE FROM zero WHERE key = '#credited_t-1'"); }, std::string{untouched},
         [](Game& game, FakePhone& phone) {
             // The store reports a purchase that the save has already credited.
             phone.storeListener(
                 {.id = "t-1", .state = Transaction::State::purchased, .productId = phone.config.pearls100.googleId});
             // The receipt is dealt with as the game steps, so two seconds of frames are given to
             // it.
             for (int frame = 0; frame < framesPerSecond * 2; ++frame) game.step();
             EXPECT_THAT(phone.finished, testing::ElementsAre("t-1"));
             // Still 120: the receipt's own row is enough to show that it was credited, even
             // without its integrity row. The transaction is finished with the store all the same,
             // and the integrity row is written again.
             EXPECT_EQ(game.database.load(keys::totalPearls, 1), 120);
             EXPECT_TRUE(game.database.rowsOf(0).contains("#credited_t-1"));
         }},
        {"a value, swollen huge",
         [](auto& phone) {
             // hex() writes two digits for each byte, so the value becomes 20,000,000 characters
             // long.
             edit(phone, "UPDATE one SET value = hex(zeroblob(10000000)) WHERE key = 'dress_upg_names'");
         },
         refused("The save file is damaged")},
        {"nothing, but a log lies beside it", leaveLog, "slots: 120 240 new",
         [](Game&, FakePhone& phone) {
             // Kept as it lay, before SQLite replayed it.
             std::vector<std::string> logs;
             for (const auto& entry : fs::directory_iterator{phone.documentPath("")})
                 if (entry.path().filename().string().ends_with(".db-wal")) logs.push_back(entry.path().filename());
             // The log in use, data.db-wal, is gathered too but has no digits between the dots, so
             // only a copy with digits or dashes in its name can match.
             EXPECT_THAT(logs, testing::Contains(testing::MatchesRegex("data\\.[0-9-]+\\.db-wal")));
         }},
    };
    return all;
}

// The save is made once, on first use, so tests can compare a file with these bytes exactly.
const std::string& pristine() {
    static const std::string bytes = twoSlotSave();
    return bytes;
}

// A player's folder after a start: the save, and its last good copy.
void startedOnce(FakePhone& phone) {
    // The start is what makes data.last-good.db. A failed ASSERT leaves this function alone, not
    // the test that called it.
    overwrite(phone, "data.db", pristine());
    ASSERT_EQ(startAndLook(phone), untouched);
}

class DamagedSave : public testing::TestWithParam<Damage> {};

// Takes the readable rows after the harm and before any start, so what the harm itself destroyed
// is not asked for, but whatever the game loses afterwards is.
TEST_P(DamagedSave, IsShownAndLosesNoRowOverTwoStarts) {
    FakePhone phone;
    startedOnce(phone);
    GetParam().harm(phone);
    RowSet held = readableRows(phone.documentPath("data.db"));
    // A missing, emptied or unreadable save gives no rows; the last good copy then sets what must
    // survive. An empty set would be a subset of anything and the test would prove nothing, hence
    // the assertion after it.
    if (held.empty()) held = readableRows(phone.documentPath("data.last-good.db"));
    ASSERT_FALSE(held.empty());

    EXPECT_EQ(startPlayAndStartAgain(phone, GetParam().check), GetParam().shown);
    // A row may have moved from the save to a copy, so the whole folder is searched, after the
    // play and the second start.
    EXPECT_THAT(held, IsSubsetOf(rowsInFolder(phone)));
}

// GoogleTest takes only letters, digits and underscores in a name and wants each to be unique:
// "one bit of its log" becomes onebitofitslog, and its twin with no copy onebitofitslogwithnocopy.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave, testing::ValuesIn(damages()), [](const auto& damage) {
    std::string name;
    for (const char letter : damage.param.name)
        if (std::isalnum(letter) != 0) name += letter;
    return name;
});

// Counts the .db entries alone, so a log that was kept beside one does not add to the number. The
// type is not looked at: a folder or a link that was moved aside counts as well.
std::vector<std::string> damagedCopies(const FakePhone& phone) {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator{phone.documentPath("")})
        if (entry.path().filename().string().starts_with("data.damaged.") && entry.path().extension() == ".db")
            kept.push_back(entry.path());
    return kept;
}

// A missing file reads as an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

// What the first start on the damaged file offers.
Refusal refusalOf(const FakePhone& phone) {
    // The refusal is thrown while the game is being constructed, so no game is left running on the
    // folder and the call can be repeated. The copy returned still carries its remedies, which the
    // tests run later. If the file opens after all, the throw below fails the test.
    try {
        const Game game{phone.platform, 1};
    } catch (const Refusal& refusal) {
        return refusal;
    }
    throw std::logic_error{"a damaged file was opened"};
}

std::string withBrokenPage() {
    std::string damaged = pristine();
    constexpr std::size_t page = 4096;
    // Fills the second page, bytes 4096 to 8191, with 'x'. The first page, with the file's header,
    // and the length stay as they were, so the harm shows only when the content is read.
    damaged.replace(page, page, page, 'x');
    return damaged;
}

// A folder with a last good copy, whose file has since been damaged.
class GoingBack : public testing::Test {
protected:
    // The order matters: started on the damaged bytes, the game would refuse and leave no copy.
    // The members below are initialised before this body runs, so `damaged` is ready for use.
    GoingBack() {
        startedOnce(phone);
        overwrite(phone, "data.db", damaged);
    }

    FakePhone phone;
    const std::string damaged = withBrokenPage();
};

TEST_F(GoingBack, PutsTheNewestGoodCopyInPlaceAndKeepsTheDamagedFile) {
    const Refusal refusal = refusalOf(phone);
    EXPECT_EQ(refusal.path, phone.documentPath("data.db"));
    EXPECT_THAT(refusal.advice, testing::HasSubstr(phone.documentPath("data.last-good.db")));
    ASSERT_TRUE(refusal.mend);
    refusal.mend->action();

    EXPECT_EQ(startAndLook(phone), untouched);
    const auto kept = damagedCopies(phone);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(bytesOf(kept.front()), damaged);
}

TEST_F(GoingBack, IsTakenByOnlyOneOfTwoGamesOnTheFolder) {
    const Refusal first = refusalOf(phone);
    const Refusal second = refusalOf(phone);
    {
        // Held as a running game holds it.
        const SaveLock other{phone.documentPath("data.db")};
        // While another holds the lock, the remedy must throw and change nothing; the same remedy
        // then works once the lock is gone.
        EXPECT_THAT([&] { first.mend->action(); }, testing::ThrowsMessage<Refusal>(testing::HasSubstr("could not")));
    }

    first.mend->action();
    const Game playing{phone.platform, 1};
    // The second player's answer comes after the first has gone back and a game is running on the
    // result. It must not replace that file, and only the first damaged file is kept.
    EXPECT_THAT([&] { second.mend->action(); },
                testing::ThrowsMessage<Refusal>(testing::HasSubstr("could not be put back")));
    EXPECT_EQ(damagedCopies(phone).size(), 1);
}

TEST_F(GoingBack, ThatFailsLeavesTheFileAsItWasAndSaysSo) {
    const Refusal refusal = refusalOf(phone);
    ASSERT_TRUE(refusal.mend);
    // The copy is gone by the time the player answers.
    fs::remove(phone.documentPath("data.last-good.db"));
    // A folder under the copy's name makes the copying itself fail, not just the search for a
    // copy.
    fs::create_directory(phone.documentPath("data.last-good.db"));

    EXPECT_THAT([&] { refusal.mend->action(); },
                testing::ThrowsMessage<Refusal>(testing::HasSubstr("could not be put back")));
    // The failure must come before the damaged file has lost its place or a byte.
    EXPECT_EQ(bytesOf(phone.documentPath("data.db")), damaged);
    // Nor is a folder ever offered as a copy: with none left, what remains is to begin afresh.
    const Refusal again = refusalOf(phone);
    ASSERT_TRUE(again.mend);
    EXPECT_EQ(again.mend->label, "Start afresh");
}

TEST_F(GoingBack, OnAMissingFilePutsTheCopyInItsPlace) {
    fs::remove(phone.documentPath("data.db"));
    const Refusal refusal = refusalOf(phone);
    EXPECT_EQ(refusal.title, "The save file is missing");
    // With no file in place there is nothing to keep, and the advice must not promise it.
    EXPECT_THAT(refusal.advice, testing::Not(testing::HasSubstr("kept")));
    ASSERT_TRUE(refusal.mend);
    refusal.mend->action();

    EXPECT_EQ(startAndLook(phone), untouched);
    EXPECT_THAT(damagedCopies(phone), testing::IsEmpty());
}

TEST_F(GoingBack, LeavesAFileThatWasPutThereSinceItWasCheckedAlone) {
    const Refusal refusal = refusalOf(phone);
    ASSERT_TRUE(refusal.mend);
    // Another game went back first.
    overwrite(phone, "data.new", pristine());
    // Renaming puts another file under the name, as a second game going back would. Writing over
    // data.db would have left it the same file with new contents.
    fs::rename(phone.documentPath("data.new"), phone.documentPath("data.db"));

    EXPECT_THAT([&] { refusal.mend->action(); },
                testing::ThrowsMessage<Refusal>(testing::HasSubstr("changed since it was looked at")));
    EXPECT_EQ(bytesOf(phone.documentPath("data.db")), pristine());
    EXPECT_THAT(damagedCopies(phone), testing::IsEmpty());
}

// A kill may come between any two steps: the save's place then holds the damaged file or the copy, and what was kept
// is a file of its own, which later play cannot change.
TEST_F(GoingBack, LeavesAfterEachStepTheDamagedFileOrTheCopyAndNeverOneFileUnderTwoNames) {
    const std::string save = phone.documentPath("data.db");
    const std::string copy = bytesOf(phone.documentPath("data.last-good.db"));
    const SaveCopies copies{save};
    const auto good = copies.newestGood(Integrity{true, phone.config.saveSalt});
    ASSERT_TRUE(good);
    int steps = 0;
    // The callback runs after each step and stands for a kill at that point. The save must be
    // there each time with either the damaged bytes or the rows of the copy. One hard link means
    // that it shares no storage with what was kept, so writing to it cannot alter the kept file.
    copies.goBack(*good, identityOf(save), [&] {
        ++steps;
        const std::string there = bytesOf(save);
        EXPECT_TRUE(there == damaged || readableRows(save) == readableRows(good->path)) << "step " << steps;
        EXPECT_EQ(fs::hard_link_count(save), 1) << "step " << steps;
    });
    // Without this the checks inside the callback could pass by never having run.
    EXPECT_GE(steps, 2);
    ASSERT_EQ(damagedCopies(phone).size(), 1);
    EXPECT_EQ(bytesOf(damagedCopies(phone).front()), damaged);
}

// SQLite would replay a log that lay beside a missing file onto the copy put back.
TEST_F(GoingBack, OnAMissingFileMovesTheLogLeftBesideItAsideFirst) {
    // The damaged save is replaced by a whole one, since leaveLog works from the phone's file; the
    // file is removed once its log lies there.
    overwrite(phone, "data.db", pristine());
    leaveLog(phone);
    const std::string log = bytesOf(phone.documentPath("data.db-wal"));
    // SQLite keeps an index of the log in a -shm file, 32768 bytes at its smallest. It must go
    // too, or it would describe a log that is no longer there.
    overwrite(phone, "data.db-shm", std::string(32768, '\0'));
    fs::remove(phone.documentPath("data.db"));
    const Refusal refusal = refusalOf(phone);
    ASSERT_TRUE(refusal.mend);
    refusal.mend->action();

    EXPECT_FALSE(fs::exists(phone.documentPath("data.db-wal")));
    EXPECT_FALSE(fs::exists(phone.documentPath("data.db-shm")));
    // Equal rows show that nothing from the old log was replayed onto the copy put back.
    EXPECT_EQ(readableRows(phone.documentPath("data.db")), readableRows(phone.documentPath("data.last-good.db")));
    // One file is kept, though both a log and its index were moved out of the way.
    EXPECT_THAT(filesStartingWith(phone, "data.damaged."), testing::SizeIs(1));
    EXPECT_EQ(startAndLook(phone), untouched);
}

// A folder copied without its times, or a file touched since, tells nothing of when its start was.
TEST_F(GoingBack, NamesTheCopyByTheTimeOfTheStartThatTookIt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Gives the copy the epoch of the file clock as its time. The advice must still name today's
    // local date, so the time has to come from somewhere other than the file's own.
    fs::last_write_time(phone.documentPath("data.last-good.db"), fs::file_time_type{});
    const Refusal refusal = refusalOf(phone);
    EXPECT_THAT(refusal.advice, testing::HasSubstr(fmt::format("from {:%Y-%m-%d}", local)));
}

TEST_F(GoingBack, KeepsTheNewestFewDamagedFiles) {
    std::vector<std::string> made;
    for (int round = 0; round < 8; ++round) {
        overwrite(phone, "data.db", damaged);
        const Refusal refusal = refusalOf(phone);
        ASSERT_TRUE(refusal.mend);
        // The remedy does not tell which name it used, so the new file is found by comparing the
        // folder before and after it. Names gather in `made` from oldest to newest.
        const auto before = damagedCopies(phone);
        refusal.mend->action();
        for (const std::string& copy : damagedCopies(phone))
            if (std::ranges::find(before, copy) == before.end()) made.push_back(copy);
    }
    ASSERT_EQ(made.size(), 8);
    // Of the eight files made, the last SaveCopies::keptDamaged must be the ones left, whatever
    // the order in which the folder lists them.
    EXPECT_THAT(damagedCopies(phone),
                testing::UnorderedElementsAreArray(made.end() - SaveCopies::keptDamaged, made.end()));
}

// With no copy to go back to, no damage leaves the player only "Quit".
TEST(DamagedSaves, ValuesThatTheGameCannotReadAreOpenedAsTheirDefaultsOnceTheFileIsKept) {
    FakePhone phone;
    overwrite(phone, "data.db", pristine());
    // The mode of slot 2's level is signed, so it passes the integrity check and fails only
    // because "opened" is not a mode. Unsigned, it would count as tampering and bring up the popup
    // instead.
    edit(phone, "UPDATE one SET value = 'TRUE' WHERE key = 'soundOn';" +
                    signedRow(phone, "two", "normallevelMode2", "opened"));
    // Taken before the remedy changes the file, to find the untouched copy by its bytes at the
    // end.
    const std::string before = bytesOf(phone.documentPath("data.db"));
    const Refusal refusal = refusalOf(phone);
    ASSERT_TRUE(refusal.mend);
    EXPECT_EQ(refusal.mend->label, "Open it");
    EXPECT_THAT(refusal.advice, testing::HasSubstr("slot 1's soundOn and slot 2's normallevelMode2"));
    refusal.mend->action();

    EXPECT_EQ(startAndLook(phone,
                           [](Game& game, FakePhone&) {
                               // The unreadable row is removed, not rewritten, and the level's
                               // mode falls back to locked.
                               EXPECT_FALSE(game.database.rowsOf(1).contains("soundOn"));
                               EXPECT_EQ(game.database.load(keys::levelMode(Campaign::normal, 2), 2),
                                         LevelMode::locked);
                           }),
              untouched);
    const auto kept = copiesOf(phone);
    EXPECT_TRUE(std::ranges::any_of(kept, [&](const std::string& copy) { return bytesOf(copy) == before; }));
}

// A folder, or a link to a device, in the file's place is moved aside as it is: by going back where there is a copy,
// or else to start afresh.
TEST(DamagedSaves, WhatIsNoFileInTheSavesPlaceIsMovedAside) {
    // One round has a good copy and a folder in the save's place; the other has no copy and a link
    // to a device.
    for (const bool copy : {true, false}) {
        FakePhone phone;
        if (copy) startedOnce(phone);
        fs::remove(phone.documentPath("data.db"));
        if (copy)
            fs::create_directory(phone.documentPath("data.db"));
        else
            fs::create_symlink("/dev/null", phone.documentPath("data.db"));
        const Refusal refusal = refusalOf(phone);
        EXPECT_EQ(refusal.title, "The save file is not a file");
        EXPECT_EQ(refusal.detail, copy ? "it is a folder" : "it is a link to /dev/null, which is a device");
        ASSERT_TRUE(refusal.mend);
        EXPECT_EQ(refusal.mend->label, copy ? "Go back" : "Start afresh");
        refusal.mend->action();

        EXPECT_EQ(startAndLook(phone), copy ? untouched : "slots: new new new");
        ASSERT_THAT(damagedCopies(phone), testing::SizeIs(1));
        // symlink_status looks at the link itself. Following it would report the device and hide
        // that the link was moved as it is.
        EXPECT_EQ(fs::symlink_status(damagedCopies(phone).front()).type(),
                  copy ? fs::file_type::directory : fs::file_type::symlink);
    }
}

// A file that is damaged throughout, with no copy to go back to, is kept as it is and begun anew beside it.
TEST(DamagedSaves, AFileDamagedThroughoutWithNoCopyIsKeptAndBegunAfresh) {
    const std::string whole = pristine();
    std::string zeroedPage = whole;
    // The first page holds the header by which SQLite knows its files, so nothing can be read from
    // this one. The bound keeps the fill inside a file shorter than a page.
    std::fill_n(zeroedPage.begin(), std::min<std::size_t>(4096, zeroedPage.size()), '\0');
    // Cut to half its length, or without its first page: both must be refused with no attempt
    // offered to open them.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), zeroedPage}) {
        FakePhone phone;
        overwrite(phone, "data.db", damaged);
        const Refusal refusal = refusalOf(phone);
        ASSERT_TRUE(refusal.mend);
        EXPECT_EQ(refusal.mend->label, "Start afresh");
        EXPECT_THAT(refusal.advice, testing::HasSubstr("moved aside as it is"));
        refusal.mend->action();

        EXPECT_EQ(startAndLook(phone), "slots: new new new");
        ASSERT_THAT(damagedCopies(phone), testing::SizeIs(1));
        EXPECT_EQ(bytesOf(damagedCopies(phone).front()), damaged);
    }
}

// Going back loses what was saved since the copy, opening it what the log held after its damage: both are offered.
TEST(DamagedSaves, ALogDamagedInItsMiddleBesideACopyCanBeOpenedUpToItsDamageInstead) {
    FakePhone phone;
    startedOnce(phone);
    leaveLogWithAFlippedBit(phone, 0);
    const Refusal refusal = refusalOf(phone);
    ASSERT_TRUE(refusal.mend && refusal.otherMend);
    EXPECT_EQ(refusal.mend->label, "Go back");
    EXPECT_EQ(refusal.otherMend->label, "Open it");
    EXPECT_THAT(refusal.advice, testing::HasSubstr("what was saved after that is lost"));
    // Takes the second offer. Nothing is lost by it here, because the log holds a change that the
    // file already has.
    refusal.otherMend->action();
    EXPECT_EQ(startAndLook(phone), untouched);
}

TEST(DamagedSaves, ALogDamagedWithNoCopyIsOpenedUpToItsDamageOnceBothAreKept) {
    FakePhone phone;
    overwrite(phone, "data.db", pristine());
    leaveLogWithAFlippedBit(phone, 0);
    // Both are read before the game first sees them, so the copies can be compared with the state
    // in which they lay.
    const std::string file = bytesOf(phone.documentPath("data.db"));
    const std::string log = bytesOf(phone.documentPath("data.db-wal"));
    const Refusal refusal = refusalOf(phone);
    ASSERT_TRUE(refusal.mend);
    EXPECT_THAT(refusal.advice, testing::HasSubstr("what was saved after that is lost"));
    refusal.mend->action();

    // Copies kept by date begin with the year, as in data.2026-12-30-101500.db, so this prefix
    // leaves out the save, its log and the last good copy. The two must be the file and its log.
    const auto copies = filesStartingWith(phone, "data.2");
    ASSERT_EQ(copies.size(), 2);
    for (const fs::path& copy : copies) EXPECT_EQ(bytesOf(copy), copy.extension() == ".db" ? file : log);
    EXPECT_EQ(startPlayAndStartAgain(phone), untouched);
}

TEST(DamagedSaves, DraftsThatAKillLeftAreRemovedAtTheNextStart) {
    FakePhone phone;
    startedOnce(phone);
    // Names of unfinished files: a dated copy being written, SQLite's journal for it, and a file
    // being put in the save's place.
    for (const char* draft :
         {"data.2026-12-30-101500.db.new", "data.2026-12-30-101500.db.new-journal", "data.db.4242.new"})
        overwrite(phone, draft, "half");
    EXPECT_EQ(startAndLook(phone), untouched);
    for (const fs::path& file : filesStartingWith(phone, "data."))
        EXPECT_THAT(file.string(), testing::Not(testing::HasSubstr(".new"))) << file;
}

TEST(DamagedSaves, ATamperWipeThatCannotTakeItsCopyWipesNothingAndSaysWhy) {
    FakePhone phone;
    startedOnce(phone);
    edit(phone, "UPDATE one SET value = '920' WHERE key = 'totalPearls'");
    const std::string tampered = bytesOf(phone.documentPath("data.db"));
    Game game{phone.platform, 1};
    // The popup comes up some way into the start, so the game is stepped until it shows, for at
    // most 1500 frames.
    for (int frame = 0; frame < 1500 && !game.popups.top(); ++frame) game.step();
    ASSERT_TRUE(game.popups.top());
    for (int frame = 0; frame < 90; ++frame) game.step();

    // The button's place is read after the further 90 frames, so the touch lands where it is by
    // then.
    const Vec2 button = game.popups.top()->ok.image->contentBounds().centre();
    // Comes into force only now, after the start, so it is the copy taken before the wipe that
    // finds no room. It lasts to the end of the test; reading the file back needs no space.
    const FullDisk full;
    EXPECT_THAT(
        [&] {
            // A touch that begins and ends on one point presses the button. The steps are inside
            // the lambda too, as the refusal may come from a later frame.
            game.touch({TouchPhase::began, button});
            game.touch({TouchPhase::ended, button});
            for (int frame = 0; frame < 10; ++frame) game.step();
        },
        testing::ThrowsMessage<Refusal>(testing::HasSubstr("not wiped")));
    // The bytes are still the tampered ones, so the wipe had not begun when its copy failed.
    EXPECT_EQ(bytesOf(phone.documentPath("data.db")), tampered);
}

} // namespace
} // namespace inkaroo
