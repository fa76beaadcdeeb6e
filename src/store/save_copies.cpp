#include "store/save_copies.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <vector>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

// Among them lie the damaged ones and the last good one, which are never let go.
bool isTimedCopy(const fs::path& file, const std::string& stem) {
    const std::string name = file.filename();
    const std::size_t time = stem.size() + 1;
    return name.starts_with(stem + '.') && name.size() > time &&
           std::isdigit(static_cast<unsigned char>(name[time])) != 0 && file.extension() == ".db";
}

void backUp(sqlite3* source, const std::string& target) {
    // A copy is either whole or not there.
    const std::string draft = target + ".new";
    sqlite3* copy = nullptr;
    int result = sqlite3_open_v2(draft.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            sqlite3_backup_step(backup, -1);
            result = sqlite3_backup_finish(backup);
        } else {
            result = sqlite3_errcode(copy);
        }
    }
    const std::string reason = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(result);
    sqlite3_close(copy);
    std::error_code error;
    if (result == SQLITE_OK) fs::rename(draft, target, error);
    if (result != SQLITE_OK || error) {
        fs::remove(draft, error);
        throw std::runtime_error(fmt::format("cannot copy the saves to {} ({})", target, reason));
    }
}

} // namespace

void SaveCopies::keepLastGood(sqlite3* file) const {
    backUp(file, lastGood());
}

void SaveCopies::keepTimed(sqlite3* file) const {
    backUp(file, timed(""));
    prune();
}

void SaveCopies::putBackLastGood() const {
    const std::string damaged = timed("damaged.");
    std::error_code error;
    fs::rename(path, damaged, error);
    if (!error && fs::exists(path + "-wal")) fs::rename(path + "-wal", damaged + "-wal", error);
    if (!error) fs::remove(path + "-shm", error);
    if (!error) fs::copy_file(lastGood(), path, error);
    if (error) throw std::runtime_error(fmt::format("cannot put {} back: {}", lastGood(), error.message()));
}

std::string SaveCopies::beside(const std::string& part) const {
    const fs::path file{path};
    return file.parent_path() / fmt::format("{}.{}{}", file.stem().string(), part, file.extension().string());
}

// Named by the local time, which sorts them; two in one second are told apart by a number.
std::string SaveCopies::timed(const std::string& prefix) const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string time = fmt::format("{:%Y-%m-%d-%H%M%S}", local);
    std::string name = beside(prefix + time);
    for (int second = 2; fs::exists(name); ++second) name = beside(fmt::format("{}{}-{}", prefix, time, second));
    return name;
}

void SaveCopies::prune() const {
    const fs::path file{path};
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator{file.parent_path()})
        if (isTimedCopy(entry.path(), file.stem())) copies.push_back(entry.path());
    if (copies.size() <= kept) return;
    const auto age = [](const fs::path& copy) { return std::pair{fs::last_write_time(copy), copy.string()}; };
    std::ranges::sort(copies, std::greater{}, age);
    std::error_code error;
    for (auto copy = copies.begin() + kept; copy != copies.end(); ++copy) fs::remove(*copy, error);
}

} // namespace inkaroo
