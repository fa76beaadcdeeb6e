#pragma once

#include <cstddef>
#include <string>

struct sqlite3;

namespace inkaroo {

// The copies of a save file "data.db", which lie beside it: "data.last-good.db", the last that passed its checks at a
// start; "data.<time>.db", the newest few taken before the game rewrote the file; and "data.damaged.<time>.db", what
// was put aside when the last good copy was put back. Every failure throws a std::runtime_error.
class SaveCopies {
public:
    static constexpr std::size_t kept = 5;

    explicit SaveCopies(std::string savePath) : path(std::move(savePath)) {}

    std::string lastGood() const { return beside("last-good"); }

    // Whole and consistent even while the file is open, through SQLite's backup.
    void keepLastGood(sqlite3* file) const;
    // Then lets go of the oldest beyond `kept`.
    void keepTimed(sqlite3* file) const;
    // Puts the damaged file, with its log, aside. The file must be closed.
    void putBackLastGood() const;

private:
    std::string beside(const std::string& part) const;
    std::string timed(const std::string& prefix) const;
    void prune() const;

    std::string path;
};

} // namespace inkaroo
