#pragma once

#include "store/database.h"

namespace inkaroo {

class DatabaseUpdater;

// Gives a level its mode, and clears its score, time record and pearl counter.
void resetLevel(Database& database, int level, LevelMode mode, Campaign campaign, std::optional<int> slot = {});

// What the saved values mean: a fresh installation, a new slot, and which levels a win opens.
class DatabaseMethods {
public:
    DatabaseMethods(Database& store, DatabaseUpdater& updater) : database(store), database_updater(updater) {}

    // True when it has started a migration, at whose end `onDone` is called.
    bool initDataBaseMethods(Callback onDone);
    // Marks an empty slot as new.
    void resetDataBase(int slot);
    // Gives the slot in play its defaults, if it is new.
    void startDataBase();

    void saveLevel(int level, LevelMode mode, Campaign campaign) { resetLevel(database, level, mode, campaign); }
    // Only a first "played" does anything: it opens what follows.
    void changeLevelMode(int level, LevelMode mode, Campaign campaign);

private:
    void openNextLevel(Campaign campaign);

    Database& database;
    DatabaseUpdater& database_updater;
};

} // namespace inkaroo
