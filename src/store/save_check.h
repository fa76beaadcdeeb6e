#pragma once

#include "store/integrity.h"
#include "store/save_file.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace inkaroo {

// What a start finds wrong with a save before it writes anything, by the rules of one table (save_check.cpp). A value
// that does not match its integrity row is not damage but tampering, which the game meets when it reads the value.
struct Finding {
    // A damaged log can also be replayed up to its damage, a file with values that the game cannot read opened with
    // their defaults, and what is no file moved aside.
    enum class Kind { damaged, damagedLog, unreadable, notAFile, otherPlatform };

    Kind kind = Kind::damaged;
    // Such as "The save file is damaged".
    std::string title;
    std::string detail;
};

// What lies at the save's path, before SQLite opens it: the file missing or empty where `copiesHoldRows`, or a log
// that SQLite would replay only in part.
std::optional<Finding> checkBeside(const std::string& path, const std::function<bool()>& copiesHoldRows);
// What SQLite makes of the file, and its rows.
std::optional<Finding> checkFile(SQLite::Database& sqlite, const SaveFile::Tables& tables, const Integrity& integrity);

// That it holds rows and passes its checks, and every protected value matches its integrity row: the file can be a
// good copy. Integrity rows of plain keys count for nothing.
bool isGood(SQLite::Database& sqlite, const SaveFile::Tables& tables, const Integrity& integrity);

// Every protected value has its integrity row, and the two match.
bool protectedValuesHold(const SaveFile::Tables& tables, const Integrity& integrity);

bool holdsRows(const SaveFile::Tables& tables);

// Every row, by its slot and key, that holds a key or a value that the game never writes, or wears what was never
// bought: those that the game could read as if they had never been saved.
std::vector<std::pair<int, std::string>> unreadableRows(const SaveFile::Tables& tables);

} // namespace inkaroo
