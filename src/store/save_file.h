#pragma once

#include "frame/constants.h"
#include "store/save_lock.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace inkaroo {

// The SQLite file behind the save store, locked against other programs while it is open. It is read whole when it is
// opened, and written only by `write`.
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

    // Fills `tables` from the file, which SQLite creates when it is missing. Throws a Trouble.
    SaveFile(std::string filePath, Tables& tables);
    ~SaveFile();

    // A copy of a save, read as the save is but without its lock.
    static Tables readCopy(const std::string& path);

    // Writes go through a log from here on, which changes the file's header: only once it has passed its checks.
    void startLog();

    SQLite::Database& sqlite();

    // All of them or none. A file that is no longer at its path, removed or replaced, takes none.
    void write(const std::vector<Change>& changes);

private:
    struct Connection;

    std::string path;
    std::unique_ptr<Connection> connection;
    std::optional<FileIdentity> identity;
};

} // namespace inkaroo
