#pragma once

#include "engine/task.h"
#include "store/integrity.h"
#include "store/save_lock.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace inkaroo {

// The copies of a save file "data.db", which lie beside it:
// - "data.last-good.db", the file at the last start at which it passed its checks, and "data.good.<time>.db", those
//   of the starts before: the last few, and the last of each of the last days on which the game was started;
// - "data.<time>.db", the newest few taken before the game rewrote the file, or found a log beside it (then with the
//   log);
// - "data.damaged.<time>.db", the newest few of what lay in the file's place when a copy was put back.
// Each copy taken through SQLite carries its place in the order in which the copies were taken, by which they are
// ordered, kept and let go, and the time of the start that took it: a clock may be set wrong, or a folder copied
// without its times. Every failure throws a std::runtime_error.
class SaveCopies {
public:
    static constexpr std::size_t keptRewrites = 5;
    static constexpr std::size_t keptStarts = 3;
    static constexpr std::size_t keptDays = 7;
    static constexpr std::size_t keptDamaged = 5;

    struct Copy {
        std::string path;
        // One more than that of the copy taken before it: 0 for one taken otherwise.
        std::uint32_t taken = 0;
        // Of the start that took it, to tell the player; for one taken otherwise, when it was last written.
        std::chrono::system_clock::time_point time;
    };

    explicit SaveCopies(std::string savePath) : path(std::move(savePath)) {}

    std::string lastGood() const { return beside("last-good"); }

    // Whole and consistent even while the file is open, through SQLite's backup. The last good copy before it
    // becomes one of the generations before.
    void keepGood(SQLite::Database& file) const;
    // Lets go of the oldest beyond `keptRewrites`, but never of this one.
    void keepBeforeRewrite(SQLite::Database& file) const;
    // The file and its log byte for byte, before SQLite replays the log into the file. Names the copy.
    std::string keepWithLog() const;
    // Lets go of the drafts of copies that a game killed on the way left behind.
    void removeDrafts() const;

    // The newest copy that SQLite can read, that passes the checks of a start and holds rows.
    std::optional<Copy> newestGood(const Integrity& integrity) const;
    // Whether any copy holds a row.
    bool anyHoldsRows() const;

    // Puts `copy` in the file's place under the lock of a running game, through a draft, so that the file is never
    // missing or empty. What lay there, with its log, is first copied as damaged; a log left beside a missing file is
    // kept so too. Refuses when another copy of the game has the file, or when it is no longer what was `seen` (none
    // when it was missing). A kill after any step leaves the damaged file, or the copy, in its place, and never the
    // save and what was kept as one file under two names; `afterEachStep` looks at each.
    void goBack(const Copy& copy, std::optional<FileIdentity> seen, const Callback& afterEachStep = {}) const;
    // Keeps the file and its damaged log as they are, then lets SQLite replay the log up to its damage into the file,
    // under the same lock and on the same terms as going back. Names the copy.
    std::string replayLogUpToDamage(std::optional<FileIdentity> seen) const;

    // Keeps the file and any log as they are, then removes the rows given, and their integrity rows, so that the game
    // reads each as if it had never been saved. On the same terms as going back. Names the copy.
    std::string openWithDefaults(const std::vector<std::pair<int, std::string>>& rows,
                                 std::optional<FileIdentity> seen) const;
    // Moves what lies in the file's place, which is no file, aside as damaged, so that the game can start a new one.
    // On the same terms as going back. Names where it went.
    std::string moveAside(std::optional<FileIdentity> seen) const;

private:
    std::string beside(const std::string& part) const;
    std::string timed(const std::string& prefix, std::chrono::system_clock::time_point time) const;
    std::vector<Copy> copies(const std::string& prefix) const;
    // Every copy that going back could take: the good ones, those before a rewrite, and the last good one.
    std::vector<Copy> candidates() const;
    void pruneGood() const;
    void pruneDamaged(const std::string& taken) const;
    // Beyond `kept` of the copies with that prefix, the oldest by the order given, but never `taken`.
    void prune(std::vector<Copy> older, const std::string& taken, std::size_t kept) const;
    // The place of the next copy in the order of taking.
    std::uint32_t nextTaken() const;
    // Whole in `target`, through a draft, carrying this start's number.
    void backUp(SQLite::Database& source, const std::string& target) const;

    std::string path;
};

} // namespace inkaroo
