/*
 * Makes save files for the damage tests and reports what the game shows when started on them.
 * twoSlotSave has the game write a full save, leaveLog leaves a write-ahead log beside one, and
 * readableRows and rowsInFolder collect what SQLite can still read. startAndLook boils one start
 * down to a string that tells of slots, a popup or a refusal. startPlayAndStartAgain repeats this
 * on one phone, so each start meets the files that the last one left.
 */
#include "damaged_save.h"

#include "driver/temp_folder.h"
#include "screens/slot_screen.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t seed = 1;
constexpr int mostFrames = 1500;
// Long enough for a popup's button to fly in.
constexpr int settleFrames = 90;
constexpr std::array tables{"zero", "one", "two", "three"};

void runToSlots(Game& game) {
    // The frame limit keeps a load that never ends from hanging the test; the caller then goes on
    // with the game as it is.
    for (int frame = 0; frame < mostFrames && game.loader.getLoading(); ++frame) game.step();
}

void press(Game& game, Vec2 at) {
    game.touch({TouchPhase::began, at});
    game.touch({TouchPhase::ended, at});
}

// The comma in the search below ends the path, so that data.db is not found inside the name
// data.db-wal.
std::string refusalShown(const Refusal& refusal) {
    if (!refusal.mend) return fmt::format("refused: {}, no copy", refusal.title);
    if (refusal.mend->label != "Go back") return fmt::format("refused: {}, {}", refusal.title, refusal.mend->label);
    // The copy that it offers is named in its advice.
    for (const auto& entry : fs::directory_iterator{fs::path{refusal.path}.parent_path()})
        if (refusal.advice.find(entry.path().string() + ',') != std::string::npos)
            return fmt::format("refused: {}, back to {}", refusal.title, entry.path().filename().string());
    return fmt::format("refused: {}, back to a copy it does not name", refusal.title);
}

// Enters slot 1 and wins its lowest open level of the sea, as the level's end records it.
void playInSlotOne(Game& game, FakePhone& phone) {
    press(game, SlotScreen::cardPosition(1));
    for (int frame = 0; frame < mostFrames && game.settings.mode != ScreenMode::showSelectScreen; ++frame) {
        // Reports any movie as ended as soon as it has a view, so that the way to the map does not
        // wait for it.
        if (phone.movieView) Video::Listener{phone.movieView}({.ended = true});
        game.step();
    }
    // A failure returns from this function only; startAndLook still sends the exit event
    // afterwards.
    ASSERT_EQ(game.settings.mode, ScreenMode::showSelectScreen);
    for (int level = 1; level <= maxLevel; ++level)
        if (game.database.load(keys::levelMode(Campaign::normal, level)) == LevelMode::open) {
            game.database_methods.changeLevelMode(level, LevelMode::played, Campaign::normal);
            game.totalScore.saveLevelScore(Campaign::normal, level, 50);
            break;
        }
    game.step();
}

// A slot that is not in play reads "new", so a string that begins "slots: new" means slot 1 is
// unused. startAndLook relies on that wording.
std::string slotsShown(Game& game) {
    std::string shown = "slots:";
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Not a verified read, which could raise the alarm itself.
        const auto& rows = game.database.rowsOf(slot);
        const auto value = [&](const std::string& key) { return rows.contains(key) ? rows.at(key) : "none"; };
        shown += ' ' + (value("gameMode") == "play" ? value("totalPearls") : std::string{"new"});
    }
    return shown;
}

} // namespace

std::string twoSlotSave() {
    FakePhone phone;
    {
        // The inner block destroys the game before the file is read below.
        Game game{phone.platform, seed};
        runToSlots(game);
        for (int slot = 1; slot <= 2; ++slot) {
            // Comes first, because the calls that follow do not name the slot they write to.
            game.settings.gameNumber = slot;
            game.database_methods.startDataBase();
            // Slot 1 gets levels 1 to 3 and slot 2 gets levels 1 to 6, so the two slots differ in
            // both levels and pearls.
            for (int level = 1; level <= 3 * slot; ++level) {
                game.database_methods.changeLevelMode(level, LevelMode::played, Campaign::normal);
                game.totalScore.saveLevelScore(Campaign::normal, level, 100 * level);
            }
            game.database.save(keys::totalPearls, 120 * slot);
            game.database.save(keys::dress_hat_name, "6");
            game.database.save(keys::dress_upg_names, ",1");
            // A key of each kind that play writes later.
            game.database.save(keys::hint(Campaign::normal, 2), 1);
            game.database.save(keys::showAttention(Campaign::normal, 3 * slot + 1), true);
            game.database.save(keys::moviePending("movie1"), false);
            game.database.save(keys::firstPearl, false);
            game.database.save(keys::inkoOldX, 310.5);
            game.database.save(keys::inkoOldY, 402);
            game.database.save(keys::dress_last_added, "hat");
            game.database.save(keys::timeTotal, 1234.5 * slot);
        }
        game.database.save(keys::timeComplete, 2400, 2);
        game.database.save(keys::useGameCenter, Consent::refused);
        game.database.save(keys::shop, ",hat_6,upg_1");
        game.database.save(keys::credited("t-1"), true);
        game.appEvent(AppEvent::exit);
    }
    std::ifstream file{phone.documentPath("data.db"), std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void leaveLog(const FakePhone& phone) {
    const std::string path = phone.documentPath("data.db");
    {
        SQLite::Database file{path, SQLite::OPEN_READWRITE};
        // Without automatic checkpoints the updates stay in the log instead of being moved into
        // the main file.
        file.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        // Two saves, so that the log has a frame after the first.
        file.exec("UPDATE two SET value = 'maya' WHERE key = 'levelType'");
        file.exec("UPDATE one SET value = 'maya' WHERE key = 'levelType'");
        // Copied while the connection is open: closing the last connection folds the log into the
        // database and deletes it. The rename below then puts the copy where SQLite looks for it.
        fs::copy_file(path + "-wal", path + ".log");
    }
    fs::rename(path + ".log", path + "-wal");
}

RowSet readableRows(const std::string& path) {
    // A copy, for reading may change the file's log.
    const TempFolder scratch;
    // Copy errors are ignored on purpose of the result: a missing log is simply absent, and a
    // missing save makes the open below throw, since it may not create a file, which gives an
    // empty set.
    std::error_code error;
    fs::copy_file(path, scratch.path("saves.db"), error);
    fs::copy_file(path + "-wal", scratch.path("saves.db-wal"), error);
    RowSet rows;
    try {
        const SQLite::Database file{scratch.path("saves.db"), SQLite::OPEN_READWRITE};
        // Each table has its own try, so damage in one does not hide the others. Rows read before
        // an error stay in the set.
        for (const char* table : tables) try {
                SQLite::Statement query{file, fmt::format("SELECT key, value FROM {} WHERE value NOT NULL", table)};
                while (query.executeStep())
                    rows.emplace(table, query.getColumn(0).getString(), query.getColumn(1).getString());
            } catch (const SQLite::Exception&) {
                // What is left of the table is not read, nor the rest of the file: it is kept beside it whole.
            }
    } catch (const SQLite::Exception&) {
    }
    return rows;
}

RowSet rowsInFolder(const FakePhone& phone) {
    RowSet rows;
    // Looks at this folder only, not at those inside it. Rows that several copies share are merged
    // into one.
    for (const auto& entry : fs::directory_iterator{phone.documentPath("")})
        if (entry.path().extension() == ".db") rows.merge(readableRows(entry.path()));
    return rows;
}

// The check sees the game before anything is played, and is not called when a refusal is thrown on
// the way to the slots.
std::string startAndLook(FakePhone& phone, const std::function<void(Game&, FakePhone&)>& check, bool play) {
    try {
        Game game{phone.platform, seed};
        runToSlots(game);
        for (int frame = 0; frame < settleFrames; ++frame) game.step();
        const std::string shown = slotsShown(game);
        if (check) check(game, phone);
        if (const auto popup = game.popups.top()) {
            // Taken before the press, which may close the popup.
            const std::string text = popup->message();
            press(game, popup->ok.image->contentBounds().centre());
            game.step();
            EXPECT_TRUE(phone.exitRequested) << text;
            game.appEvent(AppEvent::exit);
            return "popup: " + text;
        }
        // playInSlotOne needs a slot 1 already in play, so a new one is left alone.
        if (play && shown.starts_with("slots: ") && !shown.starts_with("slots: new")) playInSlotOne(game, phone);
        game.appEvent(AppEvent::exit);
        return shown;
    } catch (const Refusal& refusal) {
        return refusalShown(refusal);
    }
}

// With three starts, the first two play and the third only looks. The check is given to the first
// alone, whose string is the result.
std::string startPlayAndStartAgain(FakePhone& phone, const std::function<void(Game&, FakePhone&)>& check, int starts) {
    const std::string first = startAndLook(phone, check, true);
    for (int start = 2; start <= starts; ++start) {
        // Cleared so that a request left from an earlier popup cannot satisfy the expectation in
        // startAndLook.
        phone.exitRequested = false;
        const std::string later = startAndLook(phone, {}, start < starts);
        // What was played on is never refused after it.
        if (first.starts_with("slots:")) {
            EXPECT_THAT(later, testing::StartsWith("slots:")) << first << ", start " << start;
        }
    }
    return first;
}

} // namespace inkaroo
