#pragma once

#include "engine/task.h"

namespace inkaroo {

class Database;
class DatabaseUpdater;

// The steps of opening the save that follow its check and copies (save_opening.h), at start-up stage 3:
//   3. mend slots: the tables that are missing are made; a file without rows is set up as a fresh installation; a
//      slot without a mode is set up anew, on its own, after a copy; receipts from before are given their integrity
//      rows.
//   4. settle the version: that of the layout (save_layout.h), written back where its row says otherwise.
//   5. migrate: a file of an older layout is copied, then brought up to date a step a frame behind the loader.
//   6. use: from here on the game reads and writes the store.
// True when a migration has started, at whose end `onDone` is called.
bool setUpSave(Database& database, DatabaseUpdater& updater, Callback onDone);

// A slot that holds nothing but its mark as new.
void markSlotNew(Database& database, int slot);

} // namespace inkaroo
