/*
 * Reads a SQLite save into maps in one go and later writes batches of changes back to it. The
 * constructor opens the connection under the place's lock, fills the caller's tables and notes
 * which tables were missing; the first write creates those. Until `startLog` has run, closing
 * leaves an existing log in place. SQLite's exceptions from opening, reading a copy, starting the
 * log or writing leave as a Trouble, sorted by `troubleOf`.
 */
#include "store/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

namespace inkaroo {
namespace {

using Kind = SaveFile::Trouble::Kind;

// Only a table's name ever becomes part of a query; keys and values are bound.
std::string forSlot(fmt::format_string<const std::string_view&> query, int slot) {
    return fmt::format(query, saveTables.at(static_cast<std::size_t>(slot)));
}

Kind troubleOf(const SQLite::Exception& error) {
    // SQLITE_ERROR counts as damage because a query fails with it when, say, a table lacks the
    // `value` column. Only the extended code tells a short read from other I/O failures.
    switch (error.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Kind::inUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
    case SQLITE_ERROR: return Kind::damaged;
    case SQLITE_CANTOPEN: return Kind::unopenable;
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_READONLY: return Kind::unwritable;
    default: return error.getExtendedErrorCode() == SQLITE_IOERR_SHORT_READ ? Kind::damaged : Kind::unusable;
    }
}

std::string_view problemOf(Kind trouble) {
    // In the order of Kind's enumerators: unopenable is 2 and gives "cannot be opened". A kind
    // added there needs its words at the same position here.
    constexpr std::array<std::string_view, 5> words{"is in use by another running copy of the game", "is damaged",
                                                    "cannot be opened", "cannot be written", "cannot be used"};
    return words.at(static_cast<std::size_t>(trouble));
}

// Of two rows with one key, the later counts.
SaveFile::Tables::value_type readTable(SQLite::Database& sqlite, int slot) {
    SaveFile::Tables::value_type table;
    // A NULL value is skipped, so an earlier row with that key still counts. Ordering by id lets
    // the highest id overwrite the others in the map.
    SQLite::Statement rows{sqlite, forSlot("SELECT key, value FROM {} WHERE value NOT NULL ORDER BY id", slot)};
    while (rows.executeStep()) table[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return table;
}

// Tables that are missing read as empty, and gives their slots. Any other table is the check's.
std::set<int> readAll(SQLite::Database& sqlite, SaveFile::Tables& tables) {
    std::set<int> missing;
    // A missing slot's map is left untouched, so callers have to pass empty tables.
    for (int slot = 0; slot <= slotCount; ++slot)
        if (sqlite.tableExists(std::string{saveTables.at(static_cast<std::size_t>(slot))}))
            tables.at(static_cast<std::size_t>(slot)) = readTable(sqlite, slot);
        else
            missing.insert(slot);
    return missing;
}

// In a URI `?` starts the parameters, `#` ends the path and `%` begins an escape: "a#1?.db"
// becomes "a%231%3f.db".
std::string uriPath(const std::string& path) {
    std::string escaped;
    for (const char letter : path)
        if (letter == '%' || letter == '?' || letter == '#')
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
        else
            escaped += letter;
    return escaped;
}

} // namespace

SaveFile::Trouble::Trouble(Kind trouble, const std::string& path, std::string why)
    : std::runtime_error(fmt::format("The save file {} {} ({}).", path, problemOf(trouble), why)), kind(trouble),
      title(fmt::format("The save file {}", problemOf(trouble))), detail(std::move(why)) {}

struct SaveFile::Connection {
    SQLite::Database sqlite;
    // Made with the first write.
    std::set<int> missingTables;

    explicit Connection(const std::string& path) : sqlite(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        keepLogOnClose(true);
    }

    // With the checkpoint on close switched off, SQLite neither copies the log into the file nor
    // deletes it.
    void keepLogOnClose(bool keep) {
        sqlite3_db_config(sqlite.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
    }

    // Nothing is written until the whole file has been checked and read.
    void open(Tables& tables) {
        // SQLite may open a write-protected file read-only without an error, so that is asked
        // here.
        if (sqlite3_db_readonly(sqlite.getHandle(), "main")) throw SQLite::Exception{"read-only", SQLITE_READONLY};
        // Has to come before the transaction: the lock taken there then outlasts the commit, until
        // the connection closes.
        sqlite.exec("PRAGMA locking_mode = EXCLUSIVE");
        SQLite::Transaction transaction{sqlite, SQLite::TransactionBehavior::EXCLUSIVE};
        missingTables = readAll(sqlite, tables);
        transaction.commit();
    }

    // Gives the number of rows that it changed.
    template <class... Texts>
    int run(const std::string& query, const Texts&... parameters) {
        SQLite::Statement statement{sqlite, query};
        int index = 0;
        (statement.bind(++index, parameters), ...);
        return statement.exec();
    }

    void createTable(int slot) {
        sqlite.exec(forSlot("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY, key, value)", slot));
    }

    void apply(const Change& change) {
        const auto& [kind, slot, key, value] = change;
        switch (kind) {
        case Change::Kind::put:
            // The key column has no UNIQUE constraint, so a row is inserted only where the update
            // matched none. An update to the same value still counts its row, and rows that share
            // the key all get the new value.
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

    void write(const std::vector<Change>& changes) {
        if (changes.empty() && missingTables.empty()) return;
        // An exception before the commit rolls everything back when the transaction is destroyed.
        // `missingTables` is cleared only after the commit, so a failed write leaves the tables to
        // the next one.
        SQLite::Transaction transaction{sqlite};
        for (const int slot : missingTables) createTable(slot);
        for (const Change& change : changes) apply(change);
        transaction.commit();
        missingTables.clear();
    }
};

SaveFile::SaveFile(std::string filePath, SaveLock lock, Tables& tables)
    : path(std::move(filePath)), placeLock(std::move(lock)) {
    if (placeLock.available() && !placeLock.held())
        throw Trouble{Kind::inUse, path, "another copy of the game holds its lock"};
    try {
        connection = std::make_unique<Connection>(path);
        connection->open(tables);
    } catch (const SQLite::Exception& error) {
        throw Trouble{troubleOf(error), path, error.what()};
    }
    // Taken only now, since SQLite may just have created the file.
    identity = identityOf(path);
}

// Defined here, where Connection is complete. Members go in reverse order, so the connection
// closes before the place's lock is released.
SaveFile::~SaveFile() = default;

SaveFile::Tables SaveFile::readCopy(const std::string& path, const Examine& examine) {
    Tables tables;
    try {
        if (!std::filesystem::is_regular_file(path)) throw SQLite::Exception{"it is not a file", SQLITE_CANTOPEN};
        // Read as it lies, with no log or lock beside it.
        SQLite::Database sqlite{"file:" + uriPath(path) + "?immutable=1", SQLite::OPEN_READONLY | SQLITE_OPEN_URI};
        readAll(sqlite, tables);
        examine(sqlite, tables);
    } catch (const SQLite::Exception& error) {
        throw Trouble{troubleOf(error), path, error.what()};
    }
    return tables;
}

void SaveFile::startLog() {
    try {
        connection->sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        connection->keepLogOnClose(false);
    } catch (const SQLite::Exception& error) {
        throw Trouble{troubleOf(error), path, error.what()};
    }
}

SQLite::Database& SaveFile::sqlite() {
    return connection->sqlite;
}

void SaveFile::write(const std::vector<Change>& changes) {
    // SQLite could still write through its open descriptor to a file that was deleted or replaced,
    // and those changes would be lost.
    if (identityOf(path) != identity) throw Trouble{Kind::unusable, path, "it is no longer in its folder"};
    try {
        connection->write(changes);
    } catch (const SQLite::Exception& error) {
        throw Trouble{troubleOf(error), path, error.what()};
    }
}

} // namespace inkaroo
