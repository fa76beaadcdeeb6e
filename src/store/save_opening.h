#pragma once

#include "engine/task.h"
#include "store/integrity.h"
#include "store/save_file.h"

#include <functional>
#include <optional>
#include <string_view>

namespace inkaroo {

class Database;
class DatabaseMethods;
class DatabaseUpdater;

// The opening of the save at start, one step after another. Only the steps that say so write, and none writes before
// the file has passed its check.
//
// When the store is brought up:
//   1. check: refuses, with the way back, a file that SQLite finds damaged, that holds what the game never writes, that
//      is missing or empty beside copies of rows, whose log is damaged, or that the other kind of platform wrote. A
//      log is first kept with its file, byte for byte, before SQLite replays it. Writes nothing else.
//   2. keep copies: a file that passed and holds rows becomes this start's good copy; one with a value that does not
//      match its integrity row is copied as it is. Writes only copies.
// At start-up stage 3:
//   3. mend slots: the tables that are missing are made; a file without rows is set up as a fresh installation; a
//      slot that cannot say whether it is in play is set up anew, on its own, after a copy; receipts from before are
//      given their integrity rows.
//   4. settle the version: the version that the keys show, written back where its row says too little or too much.
//   5. migrate: a file of an older layout is copied, then brought up to date a step a frame behind the loader.
//   6. use: from here on the game reads and writes the store.
namespace opening {

// Steps 1 and 2. Fills `tables` and opens `file`, or throws a Refusal.
void bringUp(const std::string& path, const Integrity& integrity, std::optional<SaveFile>& file,
             SaveFile::Tables& tables, const std::function<void(std::string_view)>& print);

// Steps 3 to 6. True when a migration has started, at whose end `onDone` is called.
bool setUp(Database& database, DatabaseMethods& methods, DatabaseUpdater& updater, Callback onDone);

} // namespace opening

} // namespace inkaroo
