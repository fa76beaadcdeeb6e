#pragma once

#include "support/fake_phone.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace inkaroo {

// Reads and writes a closed save file as any other SQLite program would.

using Rows = std::multimap<std::string, std::string>;

inline SQLite::Database openSave(const FakePhone& phone) {
    return {phone.documentPath("data.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
}

inline Rows readRows(const std::string& path, const std::string& table) {
    const SQLite::Database file{path};
    Rows rows;
    for (SQLite::Statement query{file, "SELECT key, value FROM " + table}; query.executeStep();)
        rows.emplace(query.getColumn(0).getString(), query.getColumn(1).getString());
    return rows;
}

inline Rows readRows(const FakePhone& phone, const std::string& table) {
    return readRows(phone.documentPath("data.db"), table);
}

// The timed copies that the game kept beside the file, oldest first.
inline std::vector<std::string> copiesOf(const FakePhone& phone) {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator{phone.documentPath("")})
        if (std::isdigit(entry.path().filename().string().at(std::string_view{"data."}.size())) != 0)
            copies.push_back(entry.path());
    std::ranges::sort(copies, {}, [](const std::string& copy) { return std::filesystem::last_write_time(copy); });
    return copies;
}

inline void writeRows(const FakePhone& phone, const std::string& table, const Rows& rows) {
    auto file = openSave(phone);
    file.exec("BEGIN; CREATE TABLE IF NOT EXISTS " + table + " (id INTEGER PRIMARY KEY, key, value)");
    for (const auto& [key, value] : rows) {
        SQLite::Statement insert{file, "INSERT INTO " + table + " (key, value) VALUES (?, ?)"};
        insert.bind(1, key);
        insert.bind(2, value);
        insert.exec();
    }
    file.exec("COMMIT");
}

// The plain rows, and the hashed ones with the integrity rows that a desktop writes.
inline Rows desktopRows(Rows plain, const Rows& hashed) {
    for (const auto& [key, value] : hashed) plain.insert({{key, value}, {'#' + key, value}});
    return plain;
}

} // namespace inkaroo
