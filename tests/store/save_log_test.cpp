#include "store/save_log.h"

#include "driver/temp_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace inkaroo {
namespace {

constexpr std::size_t header = 32;
constexpr std::size_t frameHeader = 24;
constexpr std::size_t page = 4096;

// The log of two changes, left as a game that was killed leaves it.
std::string logOfTwoChanges() {
    const TempFolder folder;
    const std::string path = folder.path("saves.db");
    {
        SQLite::Database file{path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
        file.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE one (key, value)");
        file.exec("INSERT INTO one VALUES ('totalPearls', '40')");
        std::filesystem::copy_file(path + "-wal", folder.path("log"));
    }
    return folder.read("log");
}

TEST(SaveLog, AWholeLogAndTheEndOfOneCutShortAreNoDamage) {
    const std::string log = logOfTwoChanges();
    ASSERT_GT(log.size(), header + 2 * (frameHeader + page));
    EXPECT_FALSE(logIsDamaged(log));
    EXPECT_FALSE(logIsDamaged(""));
    EXPECT_FALSE(logIsDamaged(log.substr(0, log.size() - 100)));
    // The last frame torn by a crash: SQLite drops that save alone.
    std::string torn = log;
    torn[log.size() - 1] ^= 0x10;
    EXPECT_FALSE(logIsDamaged(torn));
    // The frames of an earlier log, with another salt and other sums, that a new log leaves behind it.
    std::string stale = log;
    stale[header + frameHeader + page + 8] ^= 1;
    stale[header + frameHeader + page + 16] ^= 1;
    EXPECT_FALSE(logIsDamaged(stale.substr(0, header + 2 * (frameHeader + page))));
}

TEST(SaveLog, ABitChangedAnywhereInAFrameOrTheHeaderIsDamage) {
    const std::string log = logOfTwoChanges();
    for (const std::size_t offset :
         {std::size_t{4}, std::size_t{20}, header + 4, header + frameHeader + 100, header + frameHeader + page + 16,
          header + frameHeader + page + 8, log.size() - page - 16}) {
        std::string damaged = log;
        damaged[offset] ^= 0x10;
        EXPECT_TRUE(logIsDamaged(damaged)) << offset;
    }
    EXPECT_TRUE(logIsDamaged(log.substr(0, 20)));
}

} // namespace
} // namespace inkaroo
