/*
 * Builds the upgrades of an older save as queues of small steps, and holds the two clean-ups for
 * what those steps leave behind. Building a queue touches no row: a step reads and writes the
 * store when the caller runs it, so the store must outlive the steps. They must run in the order
 * in which they were queued, as some build on earlier ones. The clean-ups work through the store
 * at once.
 */
#include "store/migrations.h"

#include "store/database_methods.h"
#include "store/old_item_names.h"
#include "store/save_layout.h"
#include "store/worn_items.h"
#include "util/strings.h"

#include <algorithm>
#include <ranges>

namespace inkaroo {
namespace {

using enum Protection;

class StepQueue {
public:
    std::vector<Callback> steps;

    void addUpdate(Callback step) { steps.push_back(std::move(step)); }

    // Slots count from 1, so a step for slot 0, the installation's own rows, needs addUpdate. Each
    // queued step has its own copy of the callable, as the argument may be gone by the time it
    // runs.
    void addGameUpdate(const std::function<void(int slot)>& step) {
        for (int slot = 1; slot <= slotCount; ++slot) addUpdate([=] { step(slot); });
    }

    void addLevelUpdate(int levels, const std::function<void(int level, int slot)>& step) {
        for (int level = 1; level <= levels; ++level) addGameUpdate([=](int slot) { step(level, slot); });
    }
};

// An id that it already is stays, whether the table knows it or not: it was bought.
std::string convertItem(const std::string& name, const std::string& kindPrefix, bool numberOnly) {
    // The prefix gives a worn name its kind: "tophat" with "hat." is looked up as "hat.tophat" and
    // becomes "2", or "hat_2" where the whole id is wanted.
    const std::string id = shopItemNameToVersionTwo(kindPrefix + name, numberOnly);
    return id.empty() && isItemId(name, numberOnly) ? name : id;
}

// Each known name of the list as a comma and its id.
std::string convertItemList(std::string_view list, const std::string& kindPrefix, bool numberOnly) {
    std::string ids;
    for (const std::string& name : split(list, ",")) {
        const std::string id = convertItem(name, kindPrefix, numberOnly);
        if (!id.empty()) ids += ',' + id;
    }
    return ids;
}

// A version-1 slot need not have an integrity row for its mode, but one that it has must match.
bool inPlay(Database& database, int slot) {
    const std::string& key = keys::gameMode.name;
    const bool hasIntegrityRow = database.loadText(integrityKey(key), slot, plain).has_value();
    return database.loadText(key, slot, hasIntegrityRow ? hashed : plain) == toText(GameMode::play);
}

class VersionTwoQueue : public StepQueue {
public:
    explicit VersionTwoQueue(Database& store) : database(store) {
        convertItems();
        convertProgress();
        addSlotKeys();
        moveLevelKey("pearlLevel", plain, keys::pearlLevel);
    }

private:
    void convertItems() {
        convertWornItem(keys::dress_acc_name, "acc.");
        convertWornItem(keys::dress_hat_name, "hat.");
        addGameUpdate([&store = database](int slot) {
            if (const auto names = store.find(keys::dress_upg_names, slot))
                store.save(keys::dress_upg_names, convertItemList(*names, "upg.", true), slot);
        });
        addUpdate([&store = database] {
            // Read as plain, because the shop key's current protection would demand an integrity
            // row; the save then writes the list hashed. These names carry their own kind, hence
            // the empty prefix.
            if (const auto names = store.loadText(keys::shop.name, 0, plain))
                store.save(keys::shop, convertItemList(*names, "", false));
        });
    }

    void convertWornItem(const SaveKey<std::string>& key, const std::string& kindPrefix) {
        addGameUpdate([&store = database, key, kindPrefix](int slot) {
            if (const auto name = store.find(key, slot)) store.save(key, convertItem(*name, kindPrefix, true), slot);
        });
    }

    void convertProgress() {
        addGameUpdate([&store = database](int slot) {
            // Doubled in 64 bits and then held to the range of an int: 1500000000 pearls would
            // make 3000000000 and are saved as 2147483647.
            if (const auto pearls = store.find(keys::totalPearls, slot))
                store.saveText(keys::totalPearls.name, numberText(saturated(2 * std::int64_t{*pearls})), slot, hashed);
        });
        addGameUpdate([&store = database](int slot) {
            // The old key knows no campaign, so its level goes to Campaign::normal as it stands,
            // and Campaign::maya starts at 1. A slot without the old row gets neither.
            if (const auto level = store.loadText("highestlevel", slot, hashed)) {
                store.saveText(keys::highestlevel(Campaign::normal).name, *level, slot, hashed);
                store.save(keys::highestlevel(Campaign::maya), 1, slot);
            }
        });
        moveLevelKey("levelMode", plain, keys::levelMode);
        moveLevelKey("levelHiscore", plain, keys::levelHiscore, 0);
        moveLevelKey("timeRecord", plain, keys::timeRecord, noTimeRecord);
        moveLevelKey("hint", hashed, keys::hint);
    }

    // Moves a key of each level into the "normal" campaign, with its own value unless a new one is given.
    template <class T>
    void moveLevelKey(const std::string& word, Protection read, SaveKey<T> (*newKey)(Campaign, int),
                      std::optional<int> newValue = {}) {
        addLevelUpdate(maxLevel, [&store = database, word, read, newKey, newValue](int level, int slot) {
            const std::string oldKey = word + std::to_string(level);
            const auto value = store.loadText(oldKey, slot, read);
            // Deleted before the new row is saved, so that the delete cannot take that row with
            // it.
            store.deleteKey(oldKey, slot);
            const auto key = newKey(Campaign::normal, level);
            // A level without an old row gets no new one, even where a new value is given. The row
            // takes the new key's protection, which need not be the one it was read with.
            if (value) store.saveText(key.name, newValue ? numberText(*newValue) : *value, slot, key.protection);
        });
    }

    void addSlotKeys() {
        addSlotKey(keys::oldLevelType, std::nullopt);
        addSlotKey(keys::bonusPayMode, 0);
        addSlotKey(keys::levelSelectMode, LevelSelectMode::normal);
        addSlotKey(keys::levelCost, startlevelCost);
        addSlotKey(keys::shopMode, 1);
        addSlotKey(keys::levelType, MapType::normal);
        addGameUpdate([&store = database](int slot) {
            if (inPlay(store, slot)) resetLevel(store, 1, LevelMode::open, Campaign::maya, slot);
        });
    }

    // The value's type is named through SaveKey so that T is deduced from the key alone; otherwise
    // std::nullopt would not fit oldLevelType.
    template <class T>
    void addSlotKey(const SaveKey<T>& key, const typename SaveKey<T>::Value& value) {
        addGameUpdate([&store = database, key, value](int slot) {
            if (inPlay(store, slot)) store.save(key, value, slot);
        });
    }

    // The steps outlive the queue, so they hold the store and not `this`.
    Database& database;
};

} // namespace

std::vector<Callback> stepsToVersionTwo(Database& database) {
    return VersionTwoQueue{database}.steps;
}

std::vector<Callback> stepsToVersionThree(Database& database) {
    StepQueue queue;
    // Shared by the steps, which run after this function has returned. Each slot's sum starts at 0
    // on first use, and a step run twice would count its level twice.
    const auto sums = std::make_shared<std::map<int, double>>();
    for (const Campaign campaign : {Campaign::maya, Campaign::normal})
        queue.addLevelUpdate(campaign == Campaign::maya ? maxLevelMaya : maxLevel,
                             [&database, sums, campaign](int level, int slot) {
                                 (*sums)[slot] += database.load(keys::levelHiscore(campaign, level), slot);
                             });
    // Queued last, as it needs the sums of both campaigns. If the best scores of slot 2 are 300
    // and 450, its total becomes 750, whatever it was before; a slot without a total gets none.
    queue.addGameUpdate([&database, sums](int slot) {
        const auto& key = keys::totalScore;
        if (database.loadText(key.name, slot, key.protection))
            database.saveText(key.name, numberText(saturated(static_cast<std::int64_t>((*sums)[slot]))), slot,
                              key.protection);
    });
    return queue.steps;
}

// Ownership is judged by the rows of slot 0, so the shop list there must already be converted to
// ids. A row is saved only where something was taken off.
void takeOffUnowned(Database& database) {
    for (int slot = 1; slot <= slotCount; ++slot)
        for (const auto* key : {&keys::dress_hat_name, &keys::dress_acc_name, &keys::dress_upg_names})
            if (const auto worn = database.find(*key, slot))
                if (const std::string kept = withoutUnowned(database.rowsOf(0), key->name, *worn); kept != *worn)
                    database.save(*key, kept, slot);
}

void forgetUnknownKeys(Database& database) {
    for (int slot = 0; slot <= slotCount; ++slot) {
        // Collected first and deleted afterwards, so that the walk over the slot's rows never
        // meets a deletion.
        std::vector<std::string> unknown;
        for (const auto& key : database.rowsOf(slot) | std::views::keys)
            if (!keys::isKnown(key)) unknown.push_back(key);
        for (const std::string& key : unknown) database.deleteKey(key, slot);
    }
}

} // namespace inkaroo
