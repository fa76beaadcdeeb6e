#pragma once

#include "store/integrity.h"
#include "store/save_file.h"

#include <functional>
#include <memory>
#include <string_view>

namespace inkaroo {

// An opened save: the file, and all that it holds.
struct OpenedSave {
    std::unique_ptr<SaveFile> file;
    SaveFile::Tables tables;
};

// The first two steps of opening the save at start (the rest are in save_setup.h). Nothing is written before the
// file has passed its check.
//   1. check: takes the lock of the save's place and refuses, by the rules of save_check.h, a file that is missing
//      or empty beside copies of saves, whose log is damaged, that SQLite finds damaged, that holds what the game
//      never writes, or that the other kind of platform wrote. Writes nothing.
//   2. keep copies: drafts that a killed game left are removed; a log is kept with its file, byte for byte, before
//      SQLite replays it; a file that holds rows and passes becomes this start's good copy, and one with a protected
//      value that does not match its integrity row is copied as it is. Writes only copies.
// A refusal names the newest good copy and offers to go back to it, or says that there is none.
class SaveOpening {
public:
    using Print = std::function<void(std::string_view)>;

    SaveOpening(std::string savePath, Integrity rule, Print printLine)
        : path(std::move(savePath)), integrity(std::move(rule)), print(std::move(printLine)) {}

    // Throws a Refusal.
    OpenedSave open() const;

private:
    void keepCopies(OpenedSave& opened) const;

    std::string path;
    Integrity integrity;
    Print print;
};

} // namespace inkaroo
