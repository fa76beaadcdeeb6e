#include "store/database.h"

#include "frame/settings.h"
#include "platform/platform.h"
#include "util/hmac.h"

#include <algorithm>
#include <stdexcept>

namespace inkaroo {
namespace {

using Kind = SaveFile::Change::Kind;

constexpr int noSlot = -1;

bool hasTable(int slot) {
    return slot >= 0 && slot <= slotCount;
}

std::string integrityKey(const std::string& key) {
    return '#' + key;
}

} // namespace

Database::Database(const Platform& device, const Settings& shared) : platform(device), settings(shared) {
    file.emplace(platform.system.documentPath("data.db"), tables);
    if (holdsRows() && integrityHolds()) keepLastGood();
}

int Database::add(const SaveKey<int>& key, int amount) {
    const int count = key.held(saturated(std::int64_t{load(key)} + amount));
    save(key, count);
    return count;
}

bool Database::holdsRows() const {
    return std::ranges::any_of(tables, [](const auto& table) { return !table.empty(); });
}

std::optional<std::string> Database::loadText(const std::string& key, int slot, Protection protection) {
    auto value = row(key, slot);
    if (value && protection == Protection::hashed && row(integrityKey(key), slot) != integrityValue(key, *value)) {
        if (platform.system.name() == PlatformName::win)
            platform.system.print("!!!--- DATABASE ---!!! Hashcheck failed for: " + key);
        notifyHackers.emit();
    }
    return value;
}

void Database::saveText(const std::string& key, const std::string& value, int slot, Protection protection) {
    put(key, value, slot);
    if (protection == Protection::hashed) put(integrityKey(key), integrityValue(key, value), slot);
}

void Database::deleteKey(const std::string& key, int slot) {
    if (!hasTable(slot)) return;
    for (const std::string& name : {key, integrityKey(key)})
        if (table(slot).erase(name) > 0) unwritten.push_back({Kind::erase, slot, name});
}

void Database::dropTable(int slot) {
    if (!hasTable(slot)) return;
    table(slot).clear();
    unwritten.push_back({Kind::drop, slot});
}

void Database::dropTables() {
    for (int slot = 0; slot <= slotCount; ++slot) dropTable(slot);
}

void Database::keepCopy() const {
    try {
        if (file) file->keepCopy();
    } catch (const std::runtime_error& error) {
        throw Refusal{"The save file cannot be copied before it is rewritten", platform.system.documentPath("data.db"),
                      error.what(), "Give its folder room and the right to write, then start the game again."};
    }
}

void Database::commit() {
    if (!file || held || unwritten.size() == refused) return;
    try {
        file->write(unwritten);
    } catch (const std::runtime_error& error) {
        lastFailure = error.what();
        // One alert is enough for as long as the disk stays full.
        if (std::exchange(refused, unwritten.size()) == 0)
            platform.system.showAlert("Your progress was not saved", error.what(), "OK");
        return;
    }
    unwritten.clear();
    refused = 0;
    committed.emit();
}

void Database::closeDatabase() {
    // The last chance for what was refused before.
    refused = 0;
    commit();
    // No one is left to see an alert.
    if (file && !unwritten.empty()) platform.system.print("Your progress was not saved: " + lastFailure);
    file.reset();
}

int Database::slotOf(Place place, std::optional<int> slot) const {
    return slot.value_or(place == Place::global ? 0 : settings.gameNumber.value_or(noSlot));
}

std::string Database::integrityValue(const std::string& key, const std::string& value) const {
    if (!isPhone(platform.system.name())) return value;
    return hmacSha1(integrityKey(key) + platform.config.saveSalt, value);
}

// Every integrity row matches its value. The game never leaves one without its value, so such a row is damage too: a
// changed byte in either key leaves one.
bool Database::integrityHolds() const {
    for (const auto& table : tables)
        for (const auto& [key, value] : table)
            if (key.starts_with('#')) {
                const auto protectedRow = table.find(key.substr(1));
                if (protectedRow == table.end() || integrityValue(protectedRow->first, protectedRow->second) != value)
                    return false;
            }
    return true;
}

// A copy that cannot be made costs nothing yet.
void Database::keepLastGood() {
    try {
        file->keepLastGood();
    } catch (const std::runtime_error& error) {
        platform.system.print(error.what());
    }
}

std::optional<std::string> Database::row(const std::string& key, int slot) {
    if (!hasTable(slot)) return std::nullopt;
    const auto found = table(slot).find(key);
    if (found == table(slot).end()) return std::nullopt;
    return found->second;
}

void Database::put(const std::string& key, const std::string& value, int slot) {
    if (!hasTable(slot)) return;
    table(slot)[key] = value;
    unwritten.push_back({Kind::put, slot, key, value});
}

} // namespace inkaroo
