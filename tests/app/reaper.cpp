/*
 * Runs work in a forked copy of the process, which dies by SIGKILL at a set time, at a set byte of
 * SQLite's output, or once the work is done. The child arms its own end before it starts, and
 * reports its Effort through a pipe if it gets that far. An empty pipe tells the parent that the
 * work was cut short.
 */
#include "reaper.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <limits>
#include <stdexcept>

namespace inkaroo {
namespace {

using Clock = std::chrono::steady_clock;

// SQLite's hook takes a bare function. Only the doomed process touches these.
std::size_t bytesWritten = 0;
std::size_t fatalByte = 0;

ssize_t writeUntilFatalByte(int file, const void* data, std::size_t size, off_t offset) {
    // With a fatal byte of 10000 and 8192 counted, a write of 4096 puts down 1808 bytes and the
    // process dies. The count never passes the mark before a write, so the subtraction cannot
    // wrap.
    const ssize_t written = pwrite(file, data, std::min(size, fatalByte - bytesWritten), offset);
    bytesWritten += size;
    if (bytesWritten >= fatalByte) raise(SIGKILL);
    return written;
}

void killAfterBytes(std::size_t bytes) {
    fatalByte = bytes;
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(writeUntilFatalByte));
}

// The kernel's own timer is exact however busy the machine is.
void killAfterTime(std::chrono::nanoseconds time) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const itimerspec due{.it_value = {whole.count(), (time - whole).count()}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0) abort();
}

// Being noexcept turns an exception from the work into an abort, which the parent can tell from
// SIGKILL.
void workAndDie(const Callback& work, const Doom& doom, int report) noexcept {
    killAfterBytes(doom.afterBytes.value_or(std::numeric_limits<std::size_t>::max()));
    if (doom.afterTime) killAfterTime(*doom.afterTime);
    const auto start = Clock::now();
    work();
    const Effort effort{Clock::now() - start, bytesWritten};
    if (write(report, &effort, sizeof effort) != sizeof effort) abort();
    raise(SIGKILL);
}

} // namespace

std::optional<Effort> workUntilKilled(const Callback& work, const Doom& doom) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) workAndDie(work, doom, ends[1]);
    // While the parent held a writing end, the read below would wait for ever on a child killed
    // before its report.
    close(ends[1]);
    Effort effort;
    const bool finished = read(ends[0], &effort, sizeof effort) == sizeof effort;
    close(ends[0]);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the process did not die of SIGKILL");
    return finished ? std::optional{effort} : std::nullopt;
}

} // namespace inkaroo
