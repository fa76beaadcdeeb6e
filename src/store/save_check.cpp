#include "store/save_check.h"

#include "store/keys.h"
#include "store/save_layout.h"
#include "store/save_log.h"
#include "store/worn_items.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <concepts>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ranges>
#include <sstream>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

using Kind = Finding::Kind;
using Table = SaveFile::Tables::value_type;

// Longer than any key or value that the game writes.
constexpr std::size_t longestText = 4096;
constexpr std::string_view logSuffix = "-wal";

// What a rule looks at. Before SQLite opens the file there is only its path.
struct Subject {
    std::string path;
    std::function<bool()> copiesHoldRows;
    SQLite::Database* sqlite = nullptr;
    const SaveFile::Tables* tables = nullptr;
    const Integrity* integrity = nullptr;
    // That of the file's layout, which the rules of keys and values ask for: worked out once.
    std::optional<int> version;
};

enum class Stage { beside, file };

// Gives what it found, or none.
using Finds = std::function<std::optional<std::string>(const Subject&)>;

struct Rule {
    std::string_view name;
    Stage stage;
    Kind kind;
    std::string_view title;
    Finds finds;
};

// A damaged key may hold any byte.
std::string shown(const std::string& text) {
    std::string shownText;
    for (const char letter : text)
        if (std::isprint(static_cast<unsigned char>(letter)) != 0)
            shownText += letter;
        else
            shownText += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
    return shownText;
}

std::optional<std::string> when(bool found, std::string_view detail) {
    return found ? std::make_optional(std::string{detail}) : std::nullopt;
}

// Tells only what it found: most rows are as they should be.
template <class Detail>
requires std::invocable<Detail> std::optional<std::string> when(bool found, const Detail& detail) {
    return found ? std::make_optional(detail()) : std::nullopt;
}

// The first row of any slot for which `wrong` gives what is wrong with it.
std::optional<std::string>
firstRow(const SaveFile::Tables& tables,
         const std::function<std::optional<std::string>(const Table&, const std::string&, const std::string&)>& wrong) {
    for (int slot = 0; const Table& table : tables) {
        for (const auto& [key, value] : table)
            if (const auto what = wrong(table, key, value)) return fmt::format("slot {} holds {}", slot, *what);
        ++slot;
    }
    return std::nullopt;
}

bool inCurrentLayout(const Subject& subject) {
    return subject.version == databaseVersion;
}

std::string contentOf(const std::string& path) {
    const std::ifstream file{path, std::ios::binary};
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

// SQLite reads the missing end of the last page as zeros. Only a file without a log has all of its pages.
bool cutShort(SQLite::Database& sqlite) {
    const std::string file = sqlite.getFilename();
    if (sizeOf(file + std::string{logSuffix}) > 0) return false;
    const auto pages = sqlite.execAndGet("PRAGMA page_count").getInt64();
    const auto pageSize = sqlite.execAndGet("PRAGMA page_size").getInt64();
    const auto size = static_cast<std::int64_t>(sizeOf(file));
    // A new file has its first page only in memory.
    return size > 0 && size < pages * pageSize;
}

std::optional<std::string> strangeTable(SQLite::Database& sqlite) {
    SQLite::Statement names{
        sqlite, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"};
    while (names.executeStep())
        if (std::ranges::find(saveTables, names.getColumn(0).getString()) == saveTables.end())
            return fmt::format("it holds a table that the game never makes, \"{}\"",
                               shown(names.getColumn(0).getString()));
    return std::nullopt;
}

// Calls `each` with the integrity rows of protected values whose rows are there, and their values.
template <class Each>
void forEachIntegrityRow(const SaveFile::Tables& tables, const Each& each) {
    for (const Table& table : tables)
        for (const auto& [key, integrity] : table)
            if (const auto protectedKey = protectedKeyOf(key); protectedKey && keys::isProtected(*protectedKey)) {
                const auto row = table.find(*protectedKey);
                if (row != table.end()) each(row->first, row->second, integrity);
            }
}

// Its integrity rows are as the other kind of platform writes them, and not one is as this kind does.
bool writtenByOtherKind(const SaveFile::Tables& tables, const Integrity& integrity) {
    int ours = 0;
    int theirs = 0;
    forEachIntegrityRow(tables, [&](const std::string& key, const std::string& value, const std::string& row) {
        // A value that is its own hash is no sign either way.
        const bool mine = integrity.of(key, value) == row;
        const bool other = integrity.asOtherKind(key, value) == row;
        ours += mine && !other ? 1 : 0;
        theirs += other && !mine ? 1 : 0;
    });
    return ours == 0 && theirs > 0;
}

// What lies in the file's place where that is a folder, a device or a link to one.
std::optional<std::string> notAFile(const std::string& path) {
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (error || !fs::exists(status) || fs::is_regular_file(fs::status(path, error))) return std::nullopt;
    const auto kind = [](fs::file_type type) {
        return type == fs::file_type::directory   ? "a folder"
               : type == fs::file_type::not_found ? "nothing"
                                                  : "a device";
    };
    if (fs::is_symlink(status))
        return fmt::format("it is a link to {}, which is {}", shown(fs::read_symlink(path, error).string()),
                           kind(fs::status(path, error).type()));
    return fmt::format("it is {}", kind(status.type()));
}

// Before it is believed, for it tells which checks apply. Older versions of the game wrote it without an integrity
// row; either kind of platform's row is taken, which the rule of the other kind of platform judges.
bool versionRowHolds(const Table& global, const Integrity& integrity) {
    const std::string& key = keys::databaseVersion.name;
    const auto row = global.find(integrityKey(key));
    const auto value = global.find(key);
    if (row == global.end() || value == global.end()) return true;
    return row->second == integrity.of(key, value->second) || row->second == integrity.asOtherKind(key, value->second);
}

// Every rule by which a start refuses a file, in the order in which they are tried. A key or a value that the game
// never writes is judged only in the current layout: an older file is known only through its migration, and a newer
// one is left alone.
const std::array<Rule, 14>& rules() {
    static const std::array<Rule, 14> all{
        Rule{"not a file", Stage::beside, Kind::notAFile, "The save file is not a file",
             [](const Subject& it) { return notAFile(it.path); }},
        Rule{"missing beside copies", Stage::beside, Kind::damaged, "The save file is missing",
             [](const Subject& it) {
                 std::error_code error;
                 return when(!fs::exists(it.path, error) && it.copiesHoldRows(), "the copies beside it hold saves");
             }},
        Rule{"emptied beside copies", Stage::beside, Kind::damaged, "The save file is empty",
             [](const Subject& it) {
                 std::error_code error;
                 return when(fs::exists(it.path, error) && sizeOf(it.path) == 0 && it.copiesHoldRows(),
                             "the copies beside it hold saves");
             }},
        Rule{"a log damaged before its end", Stage::beside, Kind::damagedLog, "The save file's log is damaged",
             [](const Subject& it) {
                 const std::string log = it.path + std::string{logSuffix};
                 return when(sizeOf(it.path) > 0 && sizeOf(log) > 0 && logIsDamaged(contentOf(log)),
                             "SQLite would drop what it holds after the damage");
             }},
        Rule{"inconsistent", Stage::file, Kind::damaged, "The save file is damaged",
             [](const Subject& it) {
                 return when(it.sqlite->execAndGet("PRAGMA quick_check(1)").getString() != "ok",
                             "it fails its consistency check");
             }},
        Rule{"cut short", Stage::file, Kind::damaged, "The save file is damaged",
             [](const Subject& it) { return when(cutShort(*it.sqlite), "it is shorter than its pages"); }},
        Rule{"a strange table", Stage::file, Kind::damaged, "The save file is damaged",
             [](const Subject& it) { return strangeTable(*it.sqlite); }},
        Rule{"a version row that its integrity row belies", Stage::file, Kind::damaged, "The save file is damaged",
             [](const Subject& it) {
                 return when(!versionRowHolds(it.tables->front(), *it.integrity),
                             "its version row does not match its integrity row");
             }},
        Rule{"an overlong row", Stage::file, Kind::damaged, "The save file is damaged",
             [](const Subject& it) {
                 return firstRow(*it.tables, [](const Table&, const std::string& key, const std::string& value) {
                     return when(std::max(key.size(), value.size()) > longestText,
                                 "a row longer than any the game writes");
                 });
             }},
        Rule{"an unknown key", Stage::file, Kind::unreadable, "The save file is damaged",
             [](const Subject& it) {
                 if (!inCurrentLayout(it)) return std::optional<std::string>{};
                 return firstRow(*it.tables, [](const Table&, const std::string& key, const std::string&) {
                     return when(!keys::isKnown(key),
                                 [&] { return fmt::format("a key that the game never writes, \"{}\"", shown(key)); });
                 });
             }},
        Rule{"an unknown value", Stage::file, Kind::unreadable, "The save file is damaged",
             [](const Subject& it) {
                 return firstRow(*it.tables, [&](const Table&, const std::string& key, const std::string& value) {
                     return when(!keys::writes(*it.version, key, value), [&] {
                         return fmt::format("a value that the game never writes, \"{}\" = \"{}\"", shown(key),
                                            shown(value));
                     });
                 });
             }},
        Rule{"a worn item that is not owned", Stage::file, Kind::unreadable, "The save file is damaged",
             [](const Subject& it) {
                 if (!inCurrentLayout(it)) return std::optional<std::string>{};
                 return firstRow(*it.tables, [&](const Table&, const std::string& key, const std::string& value) {
                     const auto item = unownedItem(it.tables->front(), key, value);
                     return when(item.has_value(), [&] {
                         return fmt::format("a worn item that was never bought, \"{}\" = \"{}\"", key, shown(*item));
                     });
                 });
             }},
        Rule{"an orphaned integrity row", Stage::file, Kind::damaged, "The save file is damaged",
             [](const Subject& it) {
                 return firstRow(*it.tables, [](const Table& table, const std::string& key, const std::string&) {
                     const auto protectedKey = protectedKeyOf(key);
                     return when(protectedKey && !table.contains(*protectedKey),
                                 [&] { return fmt::format("an integrity row without its value, \"{}\"", shown(key)); });
                 });
             }},
        Rule{"the other kind of platform", Stage::file, Kind::otherPlatform,
             "The save file is from another kind of platform",
             [](const Subject& it) {
                 return when(writtenByOtherKind(*it.tables, *it.integrity),
                             it.integrity->phone() ? "its integrity rows are those of a desktop"
                                                   : "its integrity rows are those of a phone");
             }},
    };
    return all;
}

std::optional<Finding> firstFinding(Stage stage, const Subject& subject) {
    for (const Rule& rule : rules())
        if (rule.stage == stage)
            if (auto detail = rule.finds(subject))
                return Finding{rule.kind, std::string{rule.title}, std::move(*detail)};
    return std::nullopt;
}

} // namespace

std::optional<Finding> checkBeside(const std::string& path, const std::function<bool()>& copiesHoldRows) {
    return firstFinding(Stage::beside, {.path = path, .copiesHoldRows = copiesHoldRows});
}

std::optional<Finding> checkFile(SQLite::Database& sqlite, const SaveFile::Tables& tables, const Integrity& integrity) {
    return firstFinding(Stage::file,
                        {.sqlite = &sqlite, .tables = &tables, .integrity = &integrity, .version = versionOf(tables)});
}

// Every protected value has its integrity row, and the two match.
bool protectedValuesHold(const SaveFile::Tables& tables, const Integrity& integrity) {
    return std::ranges::all_of(tables, [&](const Table& table) {
        return std::ranges::all_of(table, [&](const auto& row) {
            const auto& [key, value] = row;
            if (protectedKeyOf(key) || !keys::isProtected(key)) return true;
            const auto integrityRow = table.find(integrityKey(key));
            return integrityRow != table.end() && integrityRow->second == integrity.of(key, value);
        });
    });
}

bool isGood(SQLite::Database& sqlite, const SaveFile::Tables& tables, const Integrity& integrity) {
    return holdsRows(tables) && !checkFile(sqlite, tables, integrity) && protectedValuesHold(tables, integrity);
}

std::vector<std::pair<int, std::string>> unreadableRows(const SaveFile::Tables& tables) {
    const int version = versionOf(tables);
    const bool current = version == databaseVersion;
    std::vector<std::pair<int, std::string>> rows;
    for (int slot = 0; const Table& table : tables) {
        for (const auto& [key, value] : table)
            if ((current && !keys::isKnown(key)) || !keys::writes(version, key, value) ||
                (current && unownedItem(tables.front(), key, value)))
                rows.emplace_back(slot, key);
        ++slot;
    }
    return rows;
}

bool holdsRows(const SaveFile::Tables& tables) {
    return std::ranges::any_of(tables, [](const auto& table) { return !table.empty(); });
}

} // namespace inkaroo
