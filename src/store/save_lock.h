#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace inkaroo {

// Which file lies at a path: a file that is replaced or removed is no longer the same one.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

// None when nothing is there.
std::optional<FileIdentity> identityOf(const std::string& path);

// The lock that SQLite holds on a save while a game has it open, taken on the file at `path` so that no game opens it
// meanwhile, nor another copy of the game does the same. `held` is false when someone else has it.
class SaveLock {
public:
    explicit SaveLock(const std::string& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return locked; }
    // That of the file locked, which may since have left its path.
    std::optional<FileIdentity> identity() const;

private:
    int descriptor = -1;
    bool locked = false;
};

} // namespace inkaroo
