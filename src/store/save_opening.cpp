#include "store/save_opening.h"

#include "platform/refusal.h"
#include "platform/save_advice.h"
#include "store/database_methods.h"
#include "store/database_updater.h"
#include "store/migrations.h"
#include "store/save_check.h"
#include "store/save_copies.h"
#include "store/save_log.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <ranges>
#include <sstream>

namespace inkaroo::opening {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view logSuffix = "-wal";
constexpr std::string_view receiptPrefix = "credited_";

std::string timeOf(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:%Y-%m-%d %H:%M}", local);
}

// Offers the newest good copy, or says plainly that there is none.
Refusal damaged(const std::string& path, const std::string& title, const std::string& why, const Integrity& integrity) {
    const SaveCopies copies{path};
    const auto copy = copies.newestGood(integrity);
    if (!copy) return {title, path, why, advice::noCopy()};
    const auto seen = identityOf(path);
    const auto goBack = [copies, copy = *copy, seen, path] {
        try {
            copies.goBack(copy, seen);
        } catch (const std::runtime_error& error) {
            throw Refusal{"The save file could not be put back", path, error.what(), advice::cannotGoBack()};
        }
    };
    return {title, path, why, advice::goBack(copy->path, timeOf(copy->time)), Refusal::Mend{"Go back", goBack}};
}

Refusal refused(const std::string& path, const SaveFile::Trouble& trouble, const Integrity& integrity) {
    using Kind = SaveFile::Trouble::Kind;
    if (trouble.kind == Kind::damaged) return damaged(path, trouble.title, trouble.detail, integrity);
    return {trouble.title, path, trouble.detail, trouble.kind == Kind::inUse ? advice::inUse() : advice::unwritable()};
}

std::string contentOf(const std::string& path) {
    const std::ifstream file{path, std::ios::binary};
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// 1. check, before SQLite opens the file: what lies beside it, and its log.
void checkBeside(const std::string& path, const Integrity& integrity,
                 const std::function<void(std::string_view)>& print) {
    std::error_code error;
    const bool missing = !fs::exists(path, error);
    if ((missing || fs::file_size(path, error) == 0) && SaveCopies{path}.anyHoldsRows())
        throw damaged(path, missing ? "The save file is missing" : "The save file is empty",
                      "the copies beside it hold saves", integrity);

    const std::string log = path + std::string{logSuffix};
    if (missing || fs::file_size(log, error) == 0 || error) return;
    // Not while another copy of the game writes it.
    const SaveLock lock{path};
    if (!lock.held()) return;
    if (logIsDamaged(contentOf(log)))
        throw damaged(path, "The save file's log is damaged", "SQLite would drop what it holds after the damage",
                      integrity);
    try {
        SaveCopies{path}.keepWithLog();
    } catch (const std::runtime_error& failure) {
        print(failure.what());
    }
}

// 1. check, once SQLite has read it: what the game never writes, and which kind of platform wrote it.
void checkRows(const std::string& path, const SaveFile::Tables& tables, const Integrity& integrity) {
    if (const auto damage = damageIn(tables)) throw damaged(path, "The save file is damaged", *damage, integrity);
    if (writtenByOtherKind(tables, integrity))
        throw Refusal{"The save file is from another kind of platform", path,
                      integrity.phone() ? "its integrity rows are those of a desktop"
                                        : "its integrity rows are those of a phone",
                      advice::otherPlatform(!integrity.phone())};
}

// 2. keep copies. A file with a value that does not match its integrity row is no good copy, but the game may write
// over that value before it reads it: it is copied as it is. A copy that cannot be made costs nothing yet.
void keepCopies(const std::string& path, SaveFile& file, const SaveFile::Tables& tables, const Integrity& integrity,
                const std::function<void(std::string_view)>& print) {
    if (!holdsRows(tables)) return;
    try {
        if (integrityHolds(tables, integrity))
            SaveCopies{path}.keepGood(file.sqlite());
        else
            SaveCopies{path}.keepBeforeRewrite(file.sqlite());
    } catch (const std::runtime_error& error) {
        print(error.what());
    }
}

// 3. mend slots.
void mendSlots(Database& database, DatabaseMethods& methods) {
    database.makeMissingTables();
    if (!database.holdsRows()) {
        database.dropTables();
        database.save(keys::shop, "");
        for (int slot = 1; slot <= slotCount; ++slot) methods.resetDataBase(slot);
        database.save(keys::databaseVersion, databaseVersion);
        return;
    }
    bool copied = false;
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!database.find(keys::gameMode, slot)) {
            if (!database.rowsOf(slot).empty() && !std::exchange(copied, true)) database.keepCopy();
            database.dropTable(slot);
            methods.resetDataBase(slot);
        }
    std::vector<std::string> receipts;
    for (const auto& key : database.rowsOf(0) | std::views::keys)
        if (key.starts_with(receiptPrefix) && !database.rowsOf(0).contains(integrityKey(key))) receipts.push_back(key);
    for (const std::string& receipt : receipts)
        database.save(keys::credited(receipt.substr(receiptPrefix.size())), true);
}

// 4. settle the version.
void settleVersion(Database& database) {
    const auto stored = database.find(keys::databaseVersion);
    int version = stored.value_or(keys::databaseVersion.fallback);
    const auto layout = layoutVersion(database);
    // A version that it does not know is left alone.
    if (layout == 1 && version <= databaseVersion) version = 1;
    if (layout == databaseVersion && version < 2) version = databaseVersion;
    if (version != stored.value_or(keys::databaseVersion.fallback)) database.save(keys::databaseVersion, version);
}

} // namespace

void bringUp(const std::string& path, const Integrity& integrity, std::optional<SaveFile>& file,
             SaveFile::Tables& tables, const std::function<void(std::string_view)>& print) {
    checkBeside(path, integrity, print);
    try {
        file.emplace(path, tables);
        checkRows(path, tables, integrity);
        file->startLog();
    } catch (const SaveFile::Trouble& trouble) {
        file.reset();
        throw refused(path, trouble, integrity);
    } catch (const Refusal&) {
        // Going back needs the file let go.
        file.reset();
        throw;
    }
    keepCopies(path, *file, tables, integrity, print);
}

bool setUp(Database& database, DatabaseMethods& methods, DatabaseUpdater& updater, Callback onDone) {
    mendSlots(database, methods);
    settleVersion(database);
    // 5. migrate, and 6. use: the updater says when the store is current.
    return updater.update(std::move(onDone));
}

} // namespace inkaroo::opening
