/*
 * Keeps every saved row in memory, in one table per slot, and lists each change for the file as
 * well. Reads are answered from the tables, so a save shows at once, while `commit` hands the list
 * to the file in one write. A hashed key has a second row, which `saveText` writes beside the
 * value and `loadText` compares. A slot without a table is passed over quietly by reads, saves and
 * deletions alike.
 */
#include "store/database.h"

#include "frame/settings.h"
#include "platform/platform.h"
#include "platform/refusal.h"
#include "platform/save_advice.h"
#include "store/save_check.h"
#include "store/save_copies.h"
#include "store/save_opening.h"

#include <algorithm>
#include <stdexcept>

namespace inkaroo {
namespace {

using Kind = SaveFile::Change::Kind;

// `hasTable` turns this down, which is how reads find nothing and saves go nowhere while no game
// is in play.
constexpr int noSlot = -1;

bool hasTable(int slot) {
    // Table 0 holds the global keys and the slots count from 1, so `slotCount` itself is a valid
    // index.
    return slot >= 0 && slot <= slotCount;
}

} // namespace

Database::Database(const Platform& device, const Settings& shared)
    : platform(device), settings(shared), path(platform.system.documentPath("data.db")) {
    OpenedSave opened =
        SaveOpening{path, integrity(), [this](std::string_view line) { platform.system.print(line); }}.open();
    file = std::move(opened.file);
    tables = std::move(opened.tables);
}

int Database::add(const SaveKey<int>& key, int amount) {
    // The sum is taken in 64 bits, because adding 1 to a count of 2147483647 would overflow an int
    // before it could be limited.
    const int count = key.held(saturated(std::int64_t{load(key)} + amount));
    save(key, count);
    return count;
}

bool Database::holdsRows() const {
    return inkaroo::holdsRows(tables);
}

std::optional<std::string> Database::loadText(const std::string& key, int slot, Protection protection) {
    auto value = row(key, slot);
    // A missing integrity row fails the comparison too, since an empty optional never equals a
    // text. A missing value is not checked at all.
    if (value && protection == Protection::hashed && row(integrityKey(key), slot) != integrity().of(key, *value)) {
        if (platform.system.name() == PlatformName::win)
            platform.system.print("!!!--- DATABASE ---!!! Hashcheck failed for: " + key);
        notifyHackers.emit();
    }
    return value;
}

void Database::saveText(const std::string& key, const std::string& value, int slot, Protection protection) {
    put(key, value, slot);
    // Both rows join the same list, so they reach the file in the same commit.
    if (protection == Protection::hashed) put(integrityKey(key), integrity().of(key, value), slot);
}

void Database::deleteKey(const std::string& key, int slot) {
    if (!hasTable(slot)) return;
    // Only rows that were there are listed for erasing. A plain key has no integrity row as a
    // rule, and then that half does nothing.
    for (const std::string& name : {key, integrityKey(key)})
        if (table(slot).erase(name) > 0) unwritten.push_back({Kind::erase, slot, name});
}

void Database::makeMissingTables() {
    try {
        if (file) file->write({});
    } catch (const std::runtime_error&) {
        // The next commit makes them.
    }
}

void Database::dropTable(int slot) {
    if (!hasTable(slot)) return;
    table(slot).clear();
    unwritten.push_back({Kind::drop, slot});
}

void Database::dropTables() {
    for (int slot = 0; slot <= slotCount; ++slot) dropTable(slot);
}

void Database::keepCopy() {
    try {
        if (file) SaveCopies{path}.keepBeforeRewrite(file->sqlite());
    } catch (const std::runtime_error& error) {
        throw Refusal{"The save file cannot be copied before it is rewritten", path, error.what(),
                      advice::cannotCopy()};
    }
}

void Database::commit() {
    // Besides a closed or held file, this skips a list that has not grown since it was refused.
    // After 3 refused changes nothing is tried until a fourth arrives, and then all 4 go together.
    // An empty list stops here too, as both numbers are 0.
    if (!file || held || unwritten.size() == refused) return;
    try {
        file->write(unwritten);
    } catch (const std::runtime_error& error) {
        // The list is kept, in its order, for the next attempt.
        lastFailure = error.what();
        // One alert is enough for as long as the disk stays full.
        if (std::exchange(refused, unwritten.size()) == 0)
            platform.system.showAlert("Your progress was not saved", error.what(), "OK");
        return;
    }
    // Cleared only after the write has succeeded, and before the signal, so that listeners find
    // nothing pending.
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
    // From here on `commit` returns at once; saves still change the tables in memory.
    file.reset();
}

int Database::slotOf(Place place, std::optional<int> slot) const {
    // A slot that the caller names wins over the key's own place.
    return slot.value_or(place == Place::global ? 0 : settings.gameNumber.value_or(noSlot));
}

Integrity Database::integrity() const {
    return {isPhone(platform.system.name()), platform.config.saveSalt};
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
