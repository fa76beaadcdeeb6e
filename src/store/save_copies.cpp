#include "store/save_copies.h"

#include "store/save_check.h"
#include "store/save_file.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view goodPrefix = "good.";
constexpr std::string_view damagedPrefix = "damaged.";
constexpr std::string_view logSuffix = "-wal";
constexpr std::string_view draftSuffix = ".new";
// The length of the date in a copy's time, which tells its day.
constexpr std::size_t dateLength = std::string_view{"2026-12-29"}.size();
// Where SQLite's header keeps the two numbers that the program gives the file: a copy's place in the order in which
// the copies were taken, and the time of the start that took it, in seconds.
constexpr std::streamoff takenOffset = 60;
constexpr std::streamoff timeOffset = 68;

std::chrono::system_clock::time_point writtenAt(const fs::path& file) {
    std::error_code error;
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(fs::last_write_time(file, error)));
}

// The copy as the program's two numbers in SQLite's header tell it: its place in the order of taking, and the time of
// the start that took it, which a file's own time may belie. A copy taken otherwise has only the file's time.
SaveCopies::Copy copyAt(const fs::path& file) {
    std::ifstream bytes{file, std::ios::binary};
    std::array<unsigned char, timeOffset + 4 - takenOffset> header{};
    bytes.seekg(takenOffset);
    if (!bytes.read(reinterpret_cast<char*>(header.data()), header.size())) header = {};
    const auto word = [&](std::streamoff offset) {
        const auto* at = header.data() + (offset - takenOffset);
        return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
    };
    const std::uint32_t seconds = word(timeOffset);
    return {file, word(takenOffset),
            seconds == 0 ? writtenAt(file) : std::chrono::system_clock::time_point{std::chrono::seconds{seconds}}};
}

// Named "<stem>.<prefix><time>.db", where the time begins with a digit.
bool isCopy(const fs::path& file, const std::string& stem, std::string_view prefix) {
    const std::string name = file.filename();
    const std::string start = stem + '.' + std::string{prefix};
    return name.starts_with(start) && name.size() > start.size() &&
           std::isdigit(static_cast<unsigned char>(name[start.size()])) != 0 && file.extension() == ".db";
}

bool hasLog(const std::string& copy) {
    std::error_code error;
    return fs::exists(copy + std::string{logSuffix}, error);
}

// Whole in `draft`, or throws.
void backUpInto(SQLite::Database& source, const std::string& draft, std::uint32_t taken) {
    try {
        SQLite::Database copy{draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
        SQLite::Backup backup{copy, source};
        if (backup.executeStep() != SQLITE_DONE) throw std::runtime_error{"the file was busy"};
        // A copy is read without a log beside it.
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        copy.exec(fmt::format("PRAGMA journal_mode = DELETE; PRAGMA user_version = {}; PRAGMA application_id = {}",
                              static_cast<std::int32_t>(taken), static_cast<std::int32_t>(now.count())));
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error(fmt::format("cannot copy the saves to {} ({})", draft, error.what()));
    }
}

void removeWithLog(const fs::path& copy) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    fs::remove(copy.string() + std::string{logSuffix}, ignored);
}

// A name's time, and the number that tells apart two copies of one second ("...-094500-2"): a time has six digits.
std::pair<std::string, int> nameOrder(const std::string& path) {
    constexpr std::size_t timeDigits = 6;
    const std::string stem = fs::path{path}.stem();
    const auto dash = stem.rfind('-');
    if (dash == std::string::npos) return {stem, 1};
    const std::string tail = stem.substr(dash + 1);
    if (tail.empty() || tail.size() >= timeDigits ||
        !std::ranges::all_of(tail, [](unsigned char letter) { return std::isdigit(letter) != 0; }))
        return {stem, 1};
    return {stem.substr(0, dash), std::stoi(tail)};
}

// Newest first: by the order in which they were taken, and those taken otherwise by name.
void sortByTaking(std::vector<SaveCopies::Copy>& copies) {
    std::ranges::sort(copies, std::greater{}, [](const auto& copy) {
        return std::pair{copy.taken, nameOrder(copy.path)};
    });
}

void sortByName(std::vector<SaveCopies::Copy>& copies) {
    std::ranges::sort(copies, std::greater{}, [](const auto& copy) { return nameOrder(copy.path); });
}

// Of the generations of good copies, those of the last few starts and the newest of each of the last days, by the
// order in which they were taken: the clock of a start may have been set wrong, and its copies named so.
std::set<std::string> goodKept(std::vector<SaveCopies::Copy> generations, const std::string& dayStart) {
    sortByTaking(generations);
    std::set<std::string> kept;
    std::set<std::string> days;
    for (const SaveCopies::Copy& copy : generations) {
        const std::string name = fs::path{copy.path}.filename();
        const std::string day = name.substr(dayStart.size(), dateLength);
        if (kept.size() < SaveCopies::keptStarts || (!days.contains(day) && days.size() < SaveCopies::keptDays))
            kept.insert(name);
        days.insert(day);
    }
    return kept;
}

// Through a draft, so that `target` is whole or missing.
void copyWhole(const std::string& source, const std::string& target, std::error_code& error) {
    const std::string draft = target + std::string{draftSuffix};
    fs::copy_file(source, draft, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(draft, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
}

// The log beside the save goes with what is kept as damaged, and its index goes. SQLite leaves an empty log beside a
// file that it only read.
void keepLog(const std::string& save, const std::string& damaged, std::error_code& error) {
    const std::string log = save + std::string{logSuffix};
    if (fs::exists(log, error) && fs::file_size(log, error) > 0 && !error)
        copyWhole(log, damaged + std::string{logSuffix}, error);
    if (!error) fs::remove(log, error);
    if (!error) fs::remove(save + "-shm", error);
}

// Fails unless this game holds the save's place, and the file there is the one that was `seen`.
void expectUnchanged(const SaveLock& lock, const std::string& path, std::optional<FileIdentity> seen) {
    if (lock.available() && !lock.held()) throw std::runtime_error("another copy of the game has the save file open");
    if (identityOf(path) != seen) throw std::runtime_error("the save file has changed since it was looked at");
}

} // namespace

void SaveCopies::keepGood(SQLite::Database& file) const {
    std::error_code error;
    if (fs::is_regular_file(lastGood(), error))
        fs::rename(lastGood(), timed(std::string{goodPrefix}, writtenAt(lastGood())), error);
    backUp(file, lastGood());
    pruneGood();
}

void SaveCopies::keepBeforeRewrite(SQLite::Database& file) const {
    const std::string copy = timed("", std::chrono::system_clock::now());
    backUp(file, copy);
    std::vector<Copy> older = copies("");
    std::erase_if(older, [](const Copy& other) { return hasLog(other.path); });
    sortByTaking(older);
    prune(older, copy, keptRewrites);
}

std::string SaveCopies::keepWithLog() const {
    const std::string copy = timed("", std::chrono::system_clock::now());
    const std::string log = std::string{logSuffix};
    std::error_code error;
    fs::copy_file(path + log, copy + log, error);
    if (!error) copyWhole(path, copy, error);
    if (error) {
        removeWithLog(copy);
        throw std::runtime_error(fmt::format("cannot copy the saves and their log to {}", copy));
    }
    std::vector<Copy> older = copies("");
    std::erase_if(older, [](const Copy& other) { return !hasLog(other.path); });
    // Their files are the save's bytes, which carry no start of their own.
    sortByName(older);
    prune(older, copy, keptRewrites);
    return copy;
}

void SaveCopies::removeDrafts() const {
    const fs::path file{path};
    const std::string stem = file.stem().string() + '.';
    std::error_code error;
    std::vector<fs::path> drafts;
    for (const auto& entry : fs::directory_iterator{file.parent_path(), error}) {
        const std::string name = entry.path().filename();
        if (name.starts_with(stem) &&
            (name.ends_with(draftSuffix) || name.find(std::string{draftSuffix} + '-') != std::string::npos))
            drafts.push_back(entry.path());
    }
    for (const fs::path& draft : drafts) fs::remove(draft, error);
}

std::optional<SaveCopies::Copy> SaveCopies::newestGood(const Integrity& integrity) const {
    std::vector<Copy> all = candidates();
    sortByTaking(all);
    for (const Copy& copy : all) {
        // Such a copy is the record of a log; SQLite would replay it.
        if (hasLog(copy.path)) continue;
        bool good = false;
        try {
            SaveFile::readCopy(copy.path, [&](SQLite::Database& sqlite, const SaveFile::Tables& tables) {
                good = isGood(sqlite, tables, integrity);
            });
        } catch (const std::runtime_error&) {
            // Not good, then.
        }
        if (good) return copy;
    }
    return std::nullopt;
}

bool SaveCopies::anyHoldsRows() const {
    return std::ranges::any_of(candidates(), [](const Copy& copy) {
        try {
            return holdsRows(SaveFile::readCopy(copy.path, [](SQLite::Database&, const SaveFile::Tables&) {}));
        } catch (const std::runtime_error&) {
            return false;
        }
    });
}

void SaveCopies::goBack(const Copy& copy, std::optional<FileIdentity> seen, const Callback& afterEachStep) const {
    const SaveLock lock{path};
    expectUnchanged(lock, path, seen);

    const std::string draft = fmt::format("{}.{}{}", path, ::getpid(), draftSuffix);
    {
        SQLite::Database source{copy.path, SQLite::OPEN_READONLY};
        backUpInto(source, draft, copy.taken);
    }
    const auto step = [&](const std::function<void(std::error_code&)>& action, std::error_code& error) {
        if (error) return;
        action(error);
        if (afterEachStep) afterEachStep();
    };
    const std::string damaged = timed(std::string{damagedPrefix}, std::chrono::system_clock::now());
    std::error_code error;
    if (seen) {
        // A file is kept as a copy of its own, so that no later write to the save reaches what was kept; a folder, or
        // a link to a device, is kept as it is.
        const bool file = fs::is_regular_file(path, error);
        step(
            [&](std::error_code& failed) {
                file ? copyWhole(path, damaged, failed) : fs::rename(path, damaged, failed);
            },
            error);
        step([&](std::error_code& failed) { keepLog(path, damaged, failed); }, error);
        step([&](std::error_code& failed) { fs::rename(draft, path, failed); }, error);
    } else {
        // SQLite would replay a log left there onto the copy put back.
        step([&](std::error_code& failed) { keepLog(path, damaged, failed); }, error);
        // Only if no one has put a file there meanwhile.
        step([&](std::error_code& failed) { fs::create_hard_link(draft, path, failed); }, error);
    }
    std::error_code ignored;
    fs::remove(draft, ignored);
    if (error) throw std::runtime_error(fmt::format("{} cannot be put in its place: {}", copy.path, error.message()));
    pruneDamaged(seen ? damaged : "");
}

std::string SaveCopies::replayLogUpToDamage(std::optional<FileIdentity> seen) const {
    const SaveLock lock{path};
    expectUnchanged(lock, path, seen);
    const std::string copy = keepWithLog();
    try {
        SQLite::Database file{path, SQLite::OPEN_READWRITE};
        file.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("SQLite cannot replay the log: {}", error.what()));
    }
    return copy;
}

std::string SaveCopies::openWithDefaults(const std::vector<std::pair<int, std::string>>& rows,
                                         std::optional<FileIdentity> seen) const {
    const SaveLock lock{path};
    expectUnchanged(lock, path, seen);
    std::string copy;
    std::error_code error;
    if (fs::exists(path + std::string{logSuffix}, error) && fs::file_size(path + std::string{logSuffix}, error) > 0)
        copy = keepWithLog();
    else {
        copy = timed("", std::chrono::system_clock::now());
        copyWhole(path, copy, error);
        if (error) throw std::runtime_error(fmt::format("cannot copy the saves to {} ({})", copy, error.message()));
    }
    try {
        SQLite::Database file{path, SQLite::OPEN_READWRITE};
        SQLite::Transaction transaction{file};
        for (const auto& [slot, key] : rows) {
            SQLite::Statement remove{file, fmt::format("DELETE FROM {} WHERE key = ? OR key = ?",
                                                       saveTables.at(static_cast<std::size_t>(slot)))};
            remove.bind(1, key);
            remove.bind(2, integrityKey(key));
            remove.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& failure) {
        throw std::runtime_error(fmt::format("SQLite cannot change the file: {}", failure.what()));
    }
    return copy;
}

std::string SaveCopies::moveAside(std::optional<FileIdentity> seen) const {
    const SaveLock lock{path};
    expectUnchanged(lock, path, seen);
    const std::string damaged = timed(std::string{damagedPrefix}, std::chrono::system_clock::now());
    std::error_code error;
    fs::rename(path, damaged, error);
    if (error) throw std::runtime_error(fmt::format("{} cannot be moved aside: {}", path, error.message()));
    keepLog(path, damaged, error);
    pruneDamaged(damaged);
    return damaged;
}

std::string SaveCopies::beside(const std::string& part) const {
    const fs::path file{path};
    return file.parent_path() / fmt::format("{}.{}{}", file.stem().string(), part, file.extension().string());
}

// Named by the local time, which sorts them; copies of one second are told apart by a number that only grows, even
// where an earlier one has been let go.
std::string SaveCopies::timed(const std::string& prefix, std::chrono::system_clock::time_point time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::string stamp = fmt::format("{:%Y-%m-%d-%H%M%S}", local);
    const std::string first = beside(prefix + stamp);
    const std::string stem = fs::path{first}.stem();
    int taken = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{fs::path{path}.parent_path(), error})
        if (const auto [name, number] = nameOrder(entry.path()); name == stem && entry.path().extension() == ".db")
            taken = std::max(taken, number);
    return taken == 0 ? first : beside(fmt::format("{}{}-{}", prefix, stamp, taken + 1));
}

std::vector<SaveCopies::Copy> SaveCopies::copies(const std::string& prefix) const {
    const fs::path file{path};
    std::vector<Copy> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{file.parent_path(), error})
        if (isCopy(entry.path(), file.stem(), prefix)) found.push_back(copyAt(entry.path()));
    return found;
}

std::vector<SaveCopies::Copy> SaveCopies::candidates() const {
    std::vector<Copy> all = copies(std::string{goodPrefix});
    std::ranges::move(copies(""), std::back_inserter(all));
    std::error_code error;
    if (fs::exists(lastGood(), error)) all.push_back(copyAt(lastGood()));
    return all;
}

void SaveCopies::pruneGood() const {
    const std::vector<Copy> generations = copies(std::string{goodPrefix});
    const std::string dayStart = fs::path{path}.stem().string() + '.' + std::string{goodPrefix};
    const std::set<std::string> kept = goodKept(generations, dayStart);
    for (const Copy& copy : generations)
        if (!kept.contains(fs::path{copy.path}.filename())) removeWithLog(copy.path);
}

void SaveCopies::pruneDamaged(const std::string& taken) const {
    std::vector<Copy> older = copies(std::string{damagedPrefix});
    sortByName(older);
    prune(older, taken, keptDamaged);
}

void SaveCopies::prune(std::vector<Copy> older, const std::string& taken, std::size_t kept) const {
    std::erase_if(older, [&](const Copy& other) { return other.path == taken; });
    for (std::size_t index = kept - 1; index < older.size(); ++index) removeWithLog(older[index].path);
}

std::uint32_t SaveCopies::nextTaken() const {
    std::uint32_t newest = 0;
    for (const Copy& copy : candidates()) newest = std::max(newest, copy.taken);
    return newest + 1;
}

// A copy is either whole or not there.
void SaveCopies::backUp(SQLite::Database& source, const std::string& target) const {
    const std::string draft = target + std::string{draftSuffix};
    backUpInto(source, draft, nextTaken());
    std::error_code error;
    fs::rename(draft, target, error);
    if (error) {
        fs::remove(draft, error);
        throw std::runtime_error(fmt::format("cannot copy the saves to {} ({})", target, error.message()));
    }
}

} // namespace inkaroo
