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

// The lock of a save's place, which a game holds for as long as it has the save open, and going back while it puts
// a copy in the file's place. It lies on a file of its own beside the save ("data.db.lock"), never on the save: closing
// any descriptor of a file drops every lock that the process holds on it, SQLite's own too. `held` is false when
// someone else has it.
class SaveLock {
public:
    explicit SaveLock(const std::string& savePath);
    ~SaveLock();
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&&) = delete;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool held() const { return locked; }
    // False where the folder lets no lock file be made: then no other game can take it either, and SQLite tells why.
    bool available() const { return descriptor >= 0; }

private:
    int descriptor = -1;
    bool locked = false;
};

} // namespace inkaroo
