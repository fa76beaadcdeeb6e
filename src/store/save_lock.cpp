#include "store/save_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace inkaroo {
namespace {

// Where SQLite's locks lie in every file that it opens: the pending byte, the reserved byte and the shared range.
constexpr off_t lockBytes = 0x40000000;
constexpr off_t lockLength = 512;

FileIdentity identityIn(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

} // namespace

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityIn(status);
}

// A lock of the open file description, unlike SQLite's own, meets SQLite's even within one process.
SaveLock::SaveLock(const std::string& path) : descriptor(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
    if (descriptor < 0) return;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = lockBytes;
    range.l_len = lockLength;
    locked = ::fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

SaveLock::~SaveLock() {
    if (descriptor >= 0) ::close(descriptor);
}

std::optional<FileIdentity> SaveLock::identity() const {
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) return std::nullopt;
    return identityIn(status);
}

} // namespace inkaroo
