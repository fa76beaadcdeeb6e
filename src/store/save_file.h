#pragma once

#include "frame/constants.h"
#include "store/save_lock.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace inkaroo {

// The tables of slots 0 to 3.
inline constexpr std::array<std::string_view, slotCount + 1> saveTables{"zero", "one", "two", "three"};

// The SQLite file behind the save store, locked against other programs while it is open. It is read whole when it is
// opened, and written only by `write`. What the rows must be is the check's (save_check.h).
class SaveFile {
public:
    // The values by key, for slots 0 to 3.
    using Tables = std::array<std::map<std::string, std::string>, slotCount + 1>;

    struct Change {
        enum class Kind { put, erase, drop };

        Kind kind = Kind::put;
        int slot = 0;
        std::string key;
        std::string value;
    };

    // What keeps a file from being read or written, with what SQLite or the system said of it.
    class Trouble : public std::runtime_error {
    public:
        enum class Kind { inUse, damaged, unopenable, unwritable, unusable };

        Trouble(Kind trouble, const std::string& path, std::string why);

        Kind kind;
        // Such as "The save file is damaged".
        std::string title;
        std::string detail;
    };

    // Whatever SQLite makes of a file, before its rows are used.
    using Examine = std::function<void(SQLite::Database&, const Tables&)>;

    // Fills `tables` from the file, which SQLite creates when it is missing, under the lock of its place, which it
    // holds until it closes. Throws a Trouble.
    SaveFile(std::string filePath, SaveLock lock, Tables& tables);
    ~SaveFile();

    // A copy of a save, read as the save is but without its lock or log, and examined before it is let go.
    static Tables readCopy(const std::string& path, const Examine& examine);

    // Writes go through a log from here on, which changes the file's header: only once it has passed its checks and
    // its log has been copied. Until then closing the file leaves its log as it lay.
    void startLog();

    SQLite::Database& sqlite();

    // All of them or none. A file that is no longer at its path, removed or replaced, takes none.
    void write(const std::vector<Change>& changes);

private:
    struct Connection;

    std::string path;
    SaveLock placeLock;
    std::unique_ptr<Connection> connection;
    std::optional<FileIdentity> identity;
};

} // namespace inkaroo
