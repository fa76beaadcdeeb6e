/*
 * Identifies files by device and inode, and holds a save's lock through a descriptor whose closing
 * releases it.
 */
#include "store/save_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace inkaroo {
namespace {

constexpr mode_t lockFileMode = 0644;

FileIdentity identityIn(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

} // namespace

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityIn(status);
}

// A lock of the open file description holds against every other descriptor, of this process too.
SaveLock::SaveLock(const std::string& savePath)
    : descriptor(::open((savePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lockFileMode)) {
    if (descriptor < 0) return;
    // Zeroed, so a length of 0 covers the file to its end and the pid is 0, as F_OFD_SETLK
    // demands. That call does not wait: a lock held elsewhere leaves `locked` false.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    locked = ::fcntl(descriptor, F_OFD_SETLK, &whole) == 0;
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
SaveLock::SaveLock(SaveLock&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), locked(std::exchange(other.locked, false)) {}

SaveLock::~SaveLock() {
    if (descriptor >= 0) ::close(descriptor);
}

} // namespace inkaroo
