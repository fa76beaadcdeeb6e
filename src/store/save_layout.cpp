/*
 * Tells a save's layout version from its rows alone, without changing them. `layoutVersion` looks
 * for telling keys in the numbered slots and telling item names in the global shop row, and
 * `versionOf` weighs that against the stored version.
 */
#include "store/save_layout.h"

#include "store/keys.h"
#include "store/old_item_names.h"
#include "util/strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

namespace inkaroo {
namespace {

bool isNumber(std::string_view text) {
    // `all_of` holds for empty text, so that is ruled out first: "hat_" is no item id, while
    // "hat_6" is.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) { return std::isdigit(letter) != 0; });
}

bool isCampaignKey(const std::string& key) {
    return std::ranges::any_of(std::array{Campaign::normal, Campaign::maya},
                               [&](Campaign campaign) { return key.starts_with(toText(campaign)); });
}

} // namespace

bool isItemId(std::string_view text, bool numberOnly) {
    if (numberOnly) return isNumber(text);
    return std::ranges::any_of(std::array<std::string_view, 3>{"hat_", "acc_", "upg_"}, [&](std::string_view kind) {
        return text.starts_with(kind) && isNumber(text.substr(kind.size()));
    });
}

std::optional<int> layoutVersion(const SaveFile::Tables& tables) {
    bool current = false;
    for (int slot = 1; slot <= slotCount; ++slot)
        for (const auto& key : tables.at(static_cast<std::size_t>(slot)) | std::views::keys) {
            // One old key settles it, even after current ones, so a half-migrated save counts as
            // version 1.
            if (keys::isVersionOne(key)) return 1;
            current = current || isCampaignKey(key);
        }
    const auto& global = tables.front();
    if (const auto shop = global.find(keys::shop.name); shop != global.end())
        for (const std::string& item : split(shop->second, ",")) {
            if (!shopItemNameToVersionTwo(item, false).empty()) return 1;
            current = current || isItemId(item, false);
        }
    return current ? std::make_optional(databaseVersion) : std::nullopt;
}

int versionOf(const SaveFile::Tables& tables) {
    const auto& global = tables.front();
    const auto row = global.find(keys::databaseVersion.name);
    // A version that does not read as a number is treated like a missing row.
    const auto stored = row == global.end() ? std::nullopt : Saved<int>::read(row->second);
    const auto layout = layoutVersion(tables);
    if (!stored) return layout.value_or(keys::databaseVersion.fallback);
    // A stored 1 gives way only to keys of the current layout; a stored 2 or more stands whatever
    // the keys show.
    return *stored < 2 && layout == databaseVersion ? databaseVersion : *stored;
}

} // namespace inkaroo
