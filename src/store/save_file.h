#pragma once

#include "frame/constants.h"
#include "platform/refusal.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace inkaroo {

// The SQLite file behind the save store, locked against other programs while it is open. What keeps it from being
// opened is a Refusal; every other failure throws a std::runtime_error that names the file.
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

    // Fills `tables` from the file, which it creates when it is missing.
    SaveFile(std::string filePath, Tables& tables);
    ~SaveFile();

    // Copies of the whole file beside it (see SaveCopies).
    void keepLastGood() const;
    void keepCopy() const;

    // All of them or none.
    void write(const std::vector<Change>& changes);

private:
    struct Connection;

    std::string path;
    std::unique_ptr<Connection> connection;
};

} // namespace inkaroo
