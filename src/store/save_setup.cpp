#include "store/save_setup.h"

#include "store/database.h"
#include "store/database_updater.h"
#include "store/save_layout.h"

#include <ranges>

namespace inkaroo {
namespace {

void setUpFreshInstallation(Database& database) {
    database.dropTables();
    database.save(keys::shop, "");
    for (int slot = 1; slot <= slotCount; ++slot) markSlotNew(database, slot);
    database.saveVersion(databaseVersion);
}

// 3. mend slots. A mode that the game never writes was refused at the check: only a missing one is mended here.
void mendSlots(Database& database) {
    database.makeMissingTables();
    if (!database.holdsRows()) return setUpFreshInstallation(database);
    bool copied = false;
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!database.has(keys::gameMode, slot)) {
            if (!database.rowsOf(slot).empty() && !std::exchange(copied, true)) database.keepCopy();
            database.dropTable(slot);
            markSlotNew(database, slot);
        }
    std::vector<std::string> receipts;
    for (const auto& key : database.rowsOf(0) | std::views::keys)
        if (key.starts_with(keys::receiptPrefix) && !database.rowsOf(0).contains(integrityKey(key)))
            receipts.push_back(key);
    for (const std::string& receipt : receipts)
        database.save(keys::credited(receipt.substr(keys::receiptPrefix.size())), true);
}

// 4. settle the version, and give it its integrity row. A version that it does not know is left alone.
void settleVersion(Database& database) {
    const int version = versionOf(database.allRows());
    if (version > databaseVersion) return;
    const auto& global = database.rowsOf(0);
    const auto row = global.find(keys::databaseVersion.name);
    const auto integrity = global.find(integrityKey(keys::databaseVersion.name));
    if (row == global.end() || row->second != numberText(version) || integrity == global.end())
        database.saveVersion(version);
}

} // namespace

bool setUpSave(Database& database, DatabaseUpdater& updater, Callback onDone) {
    mendSlots(database);
    settleVersion(database);
    // 5. migrate, and 6. use: the updater says when the store is current.
    return updater.update(std::move(onDone));
}

void markSlotNew(Database& database, int slot) {
    database.save(keys::gameMode, GameMode::fresh, slot);
}

} // namespace inkaroo
