#include "store/save_opening.h"

#include "platform/refusal.h"
#include "platform/save_advice.h"
#include "store/save_check.h"
#include "store/save_copies.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <filesystem>

namespace inkaroo {
namespace {

using Kind = Finding::Kind;

constexpr std::string_view logSuffix = "-wal";

std::string timeOf(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:%Y-%m-%d %H:%M}", local);
}

// A mend that fails says so, and leaves the file as it was.
Refusal::Mend mending(std::string label, std::string failure, const std::string& path, std::function<void()> action) {
    return {std::move(label), [failure = std::move(failure), path, action = std::move(action)] {
                try {
                    action();
                } catch (const std::runtime_error& error) {
                    throw Refusal{failure, path, error.what(), advice::cannotGoBack()};
                }
            }};
}

// "slot 1's soundOn and slot 2's normallevelMode2".
std::string rowNames(const std::vector<std::pair<int, std::string>>& rows) {
    std::string names;
    for (std::size_t index = 0; index < rows.size(); ++index)
        names += fmt::format("{}slot {}'s {}",
                             index == 0                 ? ""
                             : index + 1 == rows.size() ? " and "
                                                        : ", ",
                             rows[index].first, rows[index].second);
    return names;
}

// What lies in the file's place is kept as it is, and the game starts a new file.
Refusal::Mend startingAfresh(const std::string& path, std::optional<FileIdentity> seen) {
    return mending("Start afresh", "What lies in the save file's place could not be moved aside", path,
                   [copies = SaveCopies{path}, seen] { copies.moveAside(seen); });
}

// Another way in than going back, which keeps what it can of the file itself: none for a file that is damaged
// throughout.
std::optional<Refusal::Mend> wayIn(const std::string& path, const Finding& finding, const OpenedSave* opened,
                                   std::optional<FileIdentity> seen, std::string& advice) {
    const SaveCopies copies{path};
    switch (finding.kind) {
    case Kind::damagedLog:
        advice = advice::replayLog();
        return mending("Open it", "The save file could not be opened up to its log's damage", path,
                       [copies, seen] { copies.replayLogUpToDamage(seen); });
    case Kind::notAFile: advice = advice::startAfresh(); return startingAfresh(path, seen);
    case Kind::unreadable: {
        if (!opened) return std::nullopt;
        const auto rows = unreadableRows(opened->tables);
        advice = advice::openWithDefaults(rowNames(rows));
        return mending("Open it", "The save file could not be opened with those values reset", path,
                       [copies, rows, seen] { copies.openWithDefaults(rows, seen); });
    }
    default: return std::nullopt;
    }
}

// Offers the newest good copy first, and beside it or in its stead another way in where there is one; or says plainly
// that there is nothing to go back to. `seen` is the file that was checked.
Refusal damaged(const std::string& path, const Finding& finding, const Integrity& integrity,
                std::optional<FileIdentity> seen, const OpenedSave* opened = nullptr) {
    const SaveCopies copies{path};
    std::string otherWay;
    auto other = wayIn(path, finding, opened, seen, otherWay);
    if (const auto copy = copies.newestGood(integrity)) {
        std::string advice = advice::goBack(copy->path, timeOf(copy->time), seen.has_value());
        if (other) advice += ' ' + advice::orInstead(otherWay);
        return {finding.title,
                path,
                finding.detail,
                advice,
                mending("Go back", "The save file could not be put back", path,
                        [copies, copy = *copy, seen] { copies.goBack(copy, seen); }),
                std::move(other)};
    }
    if (other) return {finding.title, path, finding.detail, advice::noCopyBut(otherWay), std::move(other)};
    // Damaged throughout, with nothing to go back to: a file that is there can still be kept and begun anew beside.
    if (seen)
        return {finding.title, path, finding.detail, advice::noCopyBut(advice::startAfresh()),
                startingAfresh(path, seen)};
    return {finding.title, path, finding.detail, advice::noCopy()};
}

Refusal refused(const std::string& path, const Finding& finding, const Integrity& integrity,
                std::optional<FileIdentity> seen, const OpenedSave* opened = nullptr) {
    if (finding.kind == Kind::otherPlatform)
        return {finding.title, path, finding.detail, advice::otherPlatform(!integrity.phone())};
    return damaged(path, finding, integrity, seen, opened);
}

Refusal refused(const std::string& path, const SaveFile::Trouble& trouble, const Integrity& integrity,
                std::optional<FileIdentity> seen) {
    using Trouble = SaveFile::Trouble::Kind;
    if (trouble.kind == Trouble::damaged)
        return damaged(path, {Kind::damaged, trouble.title, trouble.detail}, integrity, seen);
    return {trouble.title, path, trouble.detail,
            trouble.kind == Trouble::inUse ? advice::inUse() : advice::unwritable()};
}

} // namespace

OpenedSave SaveOpening::open() const {
    SaveLock lock{path};
    // The file that is checked, which going back must still find.
    const auto seen = identityOf(path);
    OpenedSave opened;
    try {
        // Not while another copy of the game writes it.
        if (lock.available() && !lock.held())
            throw SaveFile::Trouble{SaveFile::Trouble::Kind::inUse, path, "another copy of the game holds its lock"};
        if (const auto finding = checkBeside(path, [this] { return SaveCopies{path}.anyHoldsRows(); }))
            throw refused(path, *finding, integrity, seen);
        opened.file = std::make_unique<SaveFile>(path, std::move(lock), opened.tables);
        if (const auto finding = checkFile(opened.file->sqlite(), opened.tables, integrity)) {
            // Going back needs the file let go.
            opened.file.reset();
            throw refused(path, *finding, integrity, seen, &opened);
        }
        keepCopies(opened);
    } catch (const SaveFile::Trouble& trouble) {
        opened.file.reset();
        throw refused(path, trouble, integrity, seen);
    }
    return opened;
}

// A copy that cannot be made costs nothing yet.
void SaveOpening::keepCopies(OpenedSave& opened) const {
    const SaveCopies copies{path};
    const auto tryTo = [this](const std::function<void()>& keep) {
        try {
            keep();
        } catch (const std::runtime_error& error) {
            print(error.what());
        }
    };
    tryTo([&] { copies.removeDrafts(); });
    std::error_code error;
    if (std::filesystem::file_size(path + std::string{logSuffix}, error) > 0 && !error)
        tryTo([&] { copies.keepWithLog(); });
    opened.file->startLog();
    if (!holdsRows(opened.tables)) return;
    // The game may write over a value that does not match before it reads it: such a file is copied as it is.
    tryTo([&] {
        if (protectedValuesHold(opened.tables, integrity))
            copies.keepGood(opened.file->sqlite());
        else
            copies.keepBeforeRewrite(opened.file->sqlite());
    });
}

} // namespace inkaroo
