#include "damaged_save.h"
#include "util/hmac.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

using testing::IsSubsetOf;

constexpr std::string_view tamperNotice = "popup: nuh ah ah||you didn't say the magic word!";
constexpr std::string_view untouched = "slots: 120 240 new";
constexpr int most = std::numeric_limits<int>::max();

void edit(const FakePhone& phone, const std::string& statements) {
    SQLite::Database{phone.documentPath("data.db"), SQLite::OPEN_READWRITE}.exec(statements);
}

// A row with an integrity row that matches, as if the game had written it.
std::string signedRow(const FakePhone& phone, const std::string& table, const std::string& key,
                      const std::string& value) {
    return fmt::format(
        "UPDATE {0} SET value = '{2}' WHERE key = '{1}'; UPDATE {0} SET value = '{3}' WHERE key = '#{1}';", table, key,
        value, hmacSha1('#' + key + phone.config.saveSalt, value));
}

void overwrite(const FakePhone& phone, const std::string& name, std::string_view bytes) {
    std::ofstream{phone.documentPath(name), std::ios::binary} << bytes;
}

// A log that an earlier state of the file left, which the file has since moved on from.
void leaveStaleLog(const FakePhone& phone) {
    const std::string path = phone.documentPath("data.db");
    {
        SQLite::Database file{path, SQLite::OPEN_READWRITE};
        file.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        file.exec("UPDATE two SET value = 'maya' WHERE key = 'levelType'");
        fs::copy_file(path + "-wal", path + ".stale");
    }
    fs::rename(path + ".stale", path + "-wal");
}

struct Damage {
    std::string name;
    std::function<void(const FakePhone&)> harm;
    std::string shown;
    // What else must hold in the game that was started on it.
    std::function<void(Game&, FakePhone&)> check;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all{
        {"a protected value",
         [](auto& phone) { edit(phone, "UPDATE one SET value = '920' WHERE key = 'totalPearls'"); },
         std::string{tamperNotice}},
        {"its integrity row",
         [](auto& phone) { edit(phone, "UPDATE two SET value = 'f' || substr(value, 2) WHERE key = '#totalScore'"); },
         std::string{tamperNotice}},
        {"an unprotected value",
         [](auto& phone) { edit(phone, "UPDATE two SET value = 'nprmal' WHERE key = 'levelType'"); },
         std::string{untouched},
         [](Game& game, FakePhone&) { EXPECT_EQ(game.database.load(keys::levelType, 2), MapType::normal); }},
        {"a key", [](auto& phone) { edit(phone, "UPDATE one SET key = 'gameMod' WHERE key = 'gameMode'"); },
         "slots: new 240 new"},
        {"the version row",
         [](auto& phone) { edit(phone, "UPDATE zero SET value = '#' WHERE key = 'databaseVersion'"); },
         std::string{untouched},
         [](Game& game, FakePhone&) { EXPECT_EQ(game.database.load(keys::databaseVersion), databaseVersion); }},
        {"one byte fewer (1)",
         [](auto& phone) {
             fs::resize_file(phone.documentPath("data.db"), fs::file_size(phone.documentPath("data.db")) - 1);
         },
         "refused: The save file is damaged"},
        {"slot 1 without its mode (2)", [](auto& phone) { edit(phone, "DELETE FROM one WHERE key = 'gameMode'"); },
         "slots: new 240 new"},
        {"slot 1 with an empty mode (2)",
         [](auto& phone) { edit(phone, "UPDATE one SET value = NULL WHERE key = 'gameMode'"); }, "slots: new 240 new"},
        {"no table for slot 1 (2)", [](auto& phone) { edit(phone, "DROP TABLE one"); }, "slots: new 240 new"},
        {"no version (3)", [](auto& phone) { edit(phone, "DELETE FROM zero WHERE key = 'databaseVersion'"); },
         std::string{untouched},
         [](Game& game, FakePhone&) {
             EXPECT_EQ(game.database.load(keys::shop), ",hat_6,upg_1");
             EXPECT_EQ(game.database.load(keys::databaseVersion), databaseVersion);
         }},
        {"version 1 on the current layout (3)",
         [](auto& phone) { edit(phone, "UPDATE zero SET value = '1' WHERE key = 'databaseVersion'"); },
         std::string{untouched}},
        {"numbers at their brink (4)",
         [](auto& phone) {
             edit(phone, signedRow(phone, "one", "levelCost", "-100000") +
                             signedRow(phone, "one", "totalPearls", "2147483600") +
                             signedRow(phone, "one", "normallevelHiscore1", "2147483647") +
                             signedRow(phone, "one", "normallevelHiscore2", "2147483647"));
         },
         "slots: 2147483600 240 new",
         [](Game& game, FakePhone&) {
             game.settings.gameNumber = 1;
             EXPECT_EQ(game.database.load(keys::levelCost), startlevelCost);
             EXPECT_EQ(game.database.add(keys::totalPearls, 200), most);
             game.totalScore.saveLevelScore(Campaign::normal, 3, most);
             EXPECT_EQ(game.database.load(keys::totalScore), most);
         }},
        {"a receipt without its integrity row (5)",
         [](auto& phone) { edit(phone, "DELETE FROM zero WHERE key = '#credited_t-1'"); }, std::string{untouched},
         [](Game& game, FakePhone& phone) {
             phone.storeListener(
                 {.id = "t-1", .state = Transaction::State::purchased, .productId = phone.config.pearls100.googleId});
             for (int frame = 0; frame < framesPerSecond * 2; ++frame) game.step();
             EXPECT_THAT(phone.finished, testing::ElementsAre("t-1"));
             EXPECT_EQ(game.database.load(keys::totalPearls, 1), 120);
             EXPECT_TRUE(game.database.rowsOf(0).contains("#credited_t-1"));
         }},
        {"a huge value (6)",
         [](auto& phone) {
             edit(phone, "UPDATE one SET value = hex(zeroblob(10000000)) WHERE key = 'dress_upg_names'");
         },
         "refused: The save file is damaged"},
        {"a stale log", leaveStaleLog, "slots: 120 240 new"},
    };
    return all;
}

const std::string& pristine() {
    static const std::string bytes = twoSlotSave();
    return bytes;
}

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, IsShownAndLosesNoRow) {
    FakePhone phone;
    overwrite(phone, "data.db", pristine());
    GetParam().harm(phone);
    const RowSet held = readableRows(phone.documentPath("data.db"));
    ASSERT_FALSE(held.empty());

    EXPECT_EQ(startAndLook(phone, GetParam().check), GetParam().shown);
    EXPECT_THAT(held, IsSubsetOf(rowsInFolder(phone)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave, testing::ValuesIn(damages()), [](const auto& damage) {
    std::string name;
    for (const char letter : damage.param.name)
        if (std::isalnum(letter) != 0) name += letter;
    return name;
});

TEST(DamagedSaves, CanGoBackToTheLastGoodCopyAndKeepTheDamagedFile) {
    FakePhone phone;
    overwrite(phone, "data.db", pristine());
    ASSERT_EQ(startAndLook(phone), untouched);
    std::string damaged = pristine();
    constexpr std::size_t page = 4096;
    damaged.replace(page, page, page, 'x');
    overwrite(phone, "data.db", damaged);

    try {
        const Game game{phone.platform, 1};
        FAIL() << "a damaged file was opened";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.path, phone.documentPath("data.db"));
        EXPECT_THAT(refusal.advice, testing::HasSubstr(phone.documentPath("data.last-good.db")));
        ASSERT_TRUE(refusal.mend);
        refusal.mend->action();
    }
    EXPECT_EQ(startAndLook(phone), untouched);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator{phone.documentPath("")})
        if (entry.path().filename().string().starts_with("data.damaged.")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1);
    std::ifstream file{kept.front(), std::ios::binary};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{file}, {}), damaged);
}

} // namespace
} // namespace inkaroo
