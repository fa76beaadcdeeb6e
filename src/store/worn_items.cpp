/*
 * Compares the outfit rows of a slot with the ids bought in slot 0. Both public functions find the
 * row's kind by its key, fetch the owned list once and test the worn names against it; one reports
 * the first miss, the other drops the misses. A key outside the table is not an outfit, and its
 * value passes unchanged.
 */
#include "store/worn_items.h"

#include "store/keys.h"
#include "store/old_item_names.h"
#include "util/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace inkaroo {
namespace {

// `key` points at the key's own name, so a row can be recognised by address as well as by text.
struct OutfitRow {
    const std::string* key;
    std::string_view kind;
};

const std::array<OutfitRow, 3>& outfitRows() {
    static const std::array<OutfitRow, 3> rows{{{&keys::dress_hat_name.name, "hat"},
                                                {&keys::dress_acc_name.name, "acc"},
                                                {&keys::dress_upg_names.name, "upg"}}};
    return rows;
}

const OutfitRow* outfitRow(const std::string& key) {
    const auto& rows = outfitRows();
    const auto found = std::ranges::find(rows, key, [](const OutfitRow& row) { return *row.key; });
    return found == rows.end() ? nullptr : &*found;
}

// The added comma closes the last id, so ",hat_6,upg_1" can be searched for ",upg_1,". Without a
// shop row the result is ",", which owns nothing.
std::string ownedIds(const SaveFile::Tables::value_type& global) {
    const auto shop = global.find(keys::shop.name);
    return (shop == global.end() ? std::string{} : shop->second) + ',';
}

// Version 1's headphones and bear were bought as one kind and worn as the other, and were converted so.
bool owns(const std::string& owned, std::string_view kind, const std::string& number) {
    // Commas on both sides make the match exact: "hat_1" is not found in ",hat_12,".
    const auto has = [&](std::string_view id) { return owned.find(fmt::format(",{},", id)) != std::string::npos; };
    return has(fmt::format("{}_{}", kind, number)) || has(crossedKindId(fmt::format("{}_{}", kind, number)));
}

bool wornNothing(const std::string& name) {
    return name.empty() || name == nothingChosen;
}

} // namespace

std::optional<std::string> unownedItem(const SaveFile::Tables::value_type& global, const std::string& key,
                                       const std::string& value) {
    const OutfitRow* row = outfitRow(key);
    if (!row) return std::nullopt;
    const std::string owned = ownedIds(global);
    for (const std::string& name : split(value, ","))
        if (!wornNothing(name) && !owns(owned, row->kind, name)) return fmt::format("{}_{}", row->kind, name);
    return std::nullopt;
}

std::string withoutUnowned(const SaveFile::Tables::value_type& global, const std::string& key,
                           const std::string& value) {
    const OutfitRow* row = outfitRow(key);
    if (!row) return value;
    const std::string owned = ownedIds(global);
    // A hat or accessory row holds a single name, so it is kept or replaced as a whole.
    if (row->key != &keys::dress_upg_names.name)
        return wornNothing(value) || owns(owned, row->kind, value) ? value : std::string{nothingChosen};
    // Each kept name brings its comma in front: ",1,3" with only 3 owned becomes ",3". With none
    // owned the row is empty, not "nil".
    std::string kept;
    for (const std::string& name : split(value, ","))
        if (!wornNothing(name) && owns(owned, row->kind, name)) kept += ',' + name;
    return kept;
}

} // namespace inkaroo
