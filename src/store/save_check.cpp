#include "store/save_check.h"

#include "store/keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <ranges>

namespace inkaroo {
namespace {

// A damaged key may hold any byte.
std::string shown(const std::string& key) {
    std::string text;
    for (const char letter : key)
        if (std::isprint(static_cast<unsigned char>(letter)) != 0)
            text += letter;
        else
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
    return text;
}

// Calls `each` with the integrity rows whose rows are there, and their values.
template <class Each>
void forEachIntegrityRow(const SaveFile::Tables& tables, const Each& each) {
    for (const auto& table : tables)
        for (const auto& [key, integrity] : table)
            if (const auto protectedKey = protectedKeyOf(key)) {
                const auto row = table.find(*protectedKey);
                if (row != table.end()) each(row->first, row->second, integrity);
            }
}

} // namespace

std::optional<std::string> damageIn(const SaveFile::Tables& tables) {
    for (int slot = 0; const auto& table : tables) {
        for (const auto& key : table | std::views::keys) {
            if (!keys::isKnown(key))
                return fmt::format("slot {} holds a key that the game never writes, \"{}\"", slot, shown(key));
            const auto protectedKey = protectedKeyOf(key);
            if (protectedKey && !table.contains(*protectedKey))
                return fmt::format("slot {} holds an integrity row without its value, \"{}\"", slot, shown(key));
        }
        ++slot;
    }
    return std::nullopt;
}

bool integrityHolds(const SaveFile::Tables& tables, const Integrity& integrity) {
    bool holds = true;
    forEachIntegrityRow(tables, [&](const std::string& key, const std::string& value, const std::string& row) {
        holds = holds && integrity.of(key, value) == row;
    });
    return holds && !damageIn(tables);
}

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

bool holdsRows(const SaveFile::Tables& tables) {
    return std::ranges::any_of(tables, [](const auto& table) { return !table.empty(); });
}

} // namespace inkaroo
