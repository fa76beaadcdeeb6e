#include "store/save_file.h"

#include "store/save_copies.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace inkaroo {
namespace {

constexpr std::array<std::string_view, slotCount + 1> tableNames{"zero", "one", "two", "three"};

// Only a table's name ever becomes part of a query; keys and values are bound.
std::string forSlot(fmt::format_string<const std::string_view&> query, int slot) {
    return fmt::format(query, tableNames.at(static_cast<std::size_t>(slot)));
}

// Longer than any key or value that the game writes: such a row is damage, and not something to read on.
constexpr std::size_t longestText = 4096;

enum class Trouble { inUse, damaged, unopenable, unwritable, unusable };

Trouble troubleOf(const SQLite::Exception& error) {
    switch (error.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Trouble::inUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
    case SQLITE_ERROR: return Trouble::damaged;
    case SQLITE_CANTOPEN: return Trouble::unopenable;
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_READONLY: return Trouble::unwritable;
    default: return error.getExtendedErrorCode() == SQLITE_IOERR_SHORT_READ ? Trouble::damaged : Trouble::unusable;
    }
}

std::string_view problemOf(Trouble trouble) {
    constexpr std::array<std::string_view, 5> words{"is in use by another running copy of the game", "is damaged",
                                                    "cannot be opened", "cannot be written", "cannot be used"};
    return words.at(static_cast<std::size_t>(trouble));
}

Refusal failure(const std::string& path, const SQLite::Exception& error) {
    const Trouble trouble = troubleOf(error);
    const std::string title = fmt::format("The save file {}", problemOf(trouble));
    if (trouble == Trouble::inUse)
        return {title, path, error.what(), "Close the other copy of the game, then start this one again."};
    if (trouble != Trouble::damaged)
        return {title, path, error.what(),
                "Give its folder room and the right to write, or start the game with another --documents folder."};

    const SaveCopies copies{path};
    if (!std::filesystem::exists(copies.lastGood()))
        return {title, path, error.what(),
                "There is no good copy of it to go back to. Quit, and put back a copy from beside it by hand."};
    return {title, path, error.what(),
            fmt::format("Go back to the last good copy, {}: the damaged file is kept beside it.", copies.lastGood()),
            Refusal::Mend{"Go back", [copies] { copies.putBackLastGood(); }}};
}

} // namespace

struct SaveFile::Connection {
    SQLite::Database sqlite;

    explicit Connection(const std::string& path) : sqlite(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

    // Nothing is written until the whole file has been checked and read.
    void open(Tables& tables) {
        if (sqlite3_db_readonly(sqlite.getHandle(), "main")) throw SQLite::Exception{"read-only", SQLITE_READONLY};
        sqlite.exec("PRAGMA locking_mode = EXCLUSIVE");
        SQLite::Transaction transaction{sqlite, SQLite::TransactionBehavior::EXCLUSIVE};
        if (sqlite.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
            throw SQLite::Exception{"it fails its consistency check", SQLITE_CORRUPT};
        if (cutShort()) throw SQLite::Exception{"it is shorter than its pages", SQLITE_CORRUPT};
        for (int slot = 0; auto& table : tables) {
            createTable(slot);
            table = read(slot++);
        }
        transaction.commit();
        sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }

    // SQLite reads the missing end of the last page as zeros. Only a file without a log has all of its pages.
    bool cutShort() {
        const std::filesystem::path file = sqlite.getFilename();
        std::error_code error;
        if (std::filesystem::file_size(file.string() + "-wal", error) > 0 && !error) return false;
        const auto pages = sqlite.execAndGet("PRAGMA page_count").getInt64();
        const auto pageSize = sqlite.execAndGet("PRAGMA page_size").getInt64();
        const auto size = std::filesystem::file_size(file, error);
        // A new file has its first page only in memory.
        return !error && size > 0 && static_cast<std::int64_t>(size) < pages * pageSize;
    }

    void createTable(int slot) {
        sqlite.exec(forSlot("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY, key, value)", slot));
    }

    // Of two rows with one key, the later counts.
    Tables::value_type read(int slot) {
        Tables::value_type table;
        SQLite::Statement rows{sqlite, forSlot("SELECT key, value FROM {} WHERE value NOT NULL ORDER BY id", slot)};
        while (rows.executeStep()) {
            const SQLite::Column key = rows.getColumn(0);
            const SQLite::Column value = rows.getColumn(1);
            if (static_cast<std::size_t>(std::max(key.getBytes(), value.getBytes())) > longestText)
                throw SQLite::Exception{"it holds a value longer than any the game writes", SQLITE_CORRUPT};
            table[key.getString()] = value.getString();
        }
        return table;
    }

    // Gives the number of rows that it changed.
    template <class... Texts>
    int run(const std::string& query, const Texts&... parameters) {
        SQLite::Statement statement{sqlite, query};
        int index = 0;
        (statement.bind(++index, parameters), ...);
        return statement.exec();
    }

    void apply(const Change& change) {
        const auto& [kind, slot, key, value] = change;
        switch (kind) {
        case Change::Kind::put:
            if (run(forSlot("UPDATE {} SET value = ?2 WHERE key = ?1", slot), key, value) == 0)
                run(forSlot("INSERT INTO {} (key, value) VALUES (?1, ?2)", slot), key, value);
            break;
        case Change::Kind::erase: run(forSlot("DELETE FROM {} WHERE key = ?1", slot), key); break;
        case Change::Kind::drop:
            sqlite.exec(forSlot("DROP TABLE IF EXISTS {}", slot));
            createTable(slot);
            break;
        }
    }
};

SaveFile::SaveFile(std::string filePath, Tables& tables) : path(std::move(filePath)) {
    try {
        connection = std::make_unique<Connection>(path);
        connection->open(tables);
    } catch (const SQLite::Exception& error) {
        throw failure(path, error);
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::keepLastGood() const {
    SaveCopies{path}.keepLastGood(connection->sqlite.getHandle());
}

void SaveFile::keepCopy() const {
    SaveCopies{path}.keepTimed(connection->sqlite.getHandle());
}

void SaveFile::write(const std::vector<Change>& changes) {
    try {
        SQLite::Transaction transaction{connection->sqlite};
        for (const Change& change : changes) connection->apply(change);
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error{
            fmt::format("The save file {} {} ({}).", path, problemOf(troubleOf(error)), error.what())};
    }
}

} // namespace inkaroo
