#pragma once

#include "engine/signal.h"
#include "platform/refusal.h"
#include "store/integrity.h"
#include "store/keys.h"
#include "store/save_file.h"
#include "util/strings.h"

namespace inkaroo {

struct Platform;
struct Settings;

// The save store. It is read whole at start-up; what is saved can be read back at once, and reaches the file with all
// else of its frame at `commit`. A slot that is left out is the key's own: 0, or the one in play. With none in play
// nothing is found or stored.
class Database {
public:
    // A verified read met a value that does not match its integrity row. The reader still gets the value.
    Signal<> notifyHackers;
    // All that was saved so far is on the disk.
    Signal<> committed;

    // Opens the file as the start's first steps do (save_opening.h): refuses a file that is damaged, unreadable or in
    // use, and then leaves it as it is; keeps one that holds rows and passes as this start's good copy.
    Database(const Platform& device, const Settings& shared);

    template <class T>
    std::optional<T> find(const SaveKey<T>& key, std::optional<int> slot = {}) {
        const auto text = loadText(key.name, slotOf(key.place, slot), key.protection);
        const auto value = text ? Saved<T>::read(*text) : std::nullopt;
        return value ? std::make_optional(key.held(*value)) : std::nullopt;
    }
    template <class T>
    T load(const SaveKey<T>& key, std::optional<int> slot = {}) {
        return find(key, slot).value_or(key.fallback);
    }
    template <class T>
    void save(const SaveKey<T>& key, const typename SaveKey<T>::Value& value, std::optional<int> slot = {}) {
        saveText(key.name, Saved<T>::write(value), slotOf(key.place, slot), key.protection);
    }
    // Whether it has a row, whatever that holds.
    template <class T>
    bool has(const SaveKey<T>& key, std::optional<int> slot = {}) {
        return row(key.name, slotOf(key.place, slot)).has_value();
    }
    // Gives the new count, which stops at the ends of the key's range.
    int add(const SaveKey<int>& key, int amount);
    // Whether any table holds a row.
    bool holdsRows() const;

    MapType levelType() { return load(keys::levelType); }
    // That of the map on show; "normal" in the shop.
    Campaign campaign() { return campaignOf(levelType()).value_or(Campaign::normal); }

    // With its integrity row, although it is read unverified: a file without one is of an older version of the game.
    void saveVersion(int version) { saveText(keys::databaseVersion.name, numberText(version), 0, Protection::hashed); }
    // For the keys of older layouts, which the catalogue does not know.
    std::optional<std::string> loadText(const std::string& key, int slot, Protection protection);
    void saveText(const std::string& key, const std::string& value, int slot, Protection protection);
    // With its integrity row.
    void deleteKey(const std::string& key, int slot);
    // All that a slot holds, by key.
    const SaveFile::Tables::value_type& rowsOf(int slot) const { return tables.at(static_cast<std::size_t>(slot)); }
    const SaveFile::Tables& allRows() const { return tables; }

    // At once, for a file that lacks some.
    void makeMissingTables();
    void dropTable(int slot);
    void dropTables();
    // Beside the file, before the game drops or rewrites what the player did not choose to lose. It is the file as it
    // was last written. Refuses when no copy can be made.
    void keepCopy();

    // Writes what was saved since the last one as one transaction. When that fails the player is told, the file stays
    // as it was, and the writes are tried again with the next ones.
    void commit();
    // While they are held, nothing reaches the file.
    void holdCommits(bool hold) { held = hold; }
    // Commits first, and prints what it could not write. Later saves are lost.
    void closeDatabase();

private:
    int slotOf(Place place, std::optional<int> slot) const;
    // That of the platform in use.
    Integrity integrity() const;
    SaveFile::Tables::value_type& table(int slot) { return tables.at(static_cast<std::size_t>(slot)); }
    std::optional<std::string> row(const std::string& key, int slot);
    void put(const std::string& key, const std::string& value, int slot);

    const Platform& platform;
    const Settings& settings;
    const std::string path;
    std::unique_ptr<SaveFile> file;
    SaveFile::Tables tables;
    std::vector<SaveFile::Change> unwritten;
    // How many of them the file last refused, and why.
    std::size_t refused = 0;
    std::string lastFailure;
    bool held = false;
};

} // namespace inkaroo
