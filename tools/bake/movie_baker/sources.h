#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace inkaroo::movie {

// Finds the files that a scene list names, and remembers them for the build. Any thread may ask.
class Sources {
public:
    Sources(const std::filesystem::path& assetFolder, std::filesystem::path effectFolder);

    // These throw when there is no such file. A drawing is a prop or one of the game's pictures.
    std::filesystem::path drawing(const std::string& name);
    std::filesystem::path character(const std::string& name);
    std::filesystem::path effect(const std::string& name);

    void writeDepfile(const std::filesystem::path& file, const std::filesystem::path& target) const;

private:
    std::filesystem::path use(const std::filesystem::path& file);

    std::filesystem::path characters;
    std::filesystem::path effects;
    std::map<std::string, std::filesystem::path> drawings;
    std::mutex guard;
    std::set<std::filesystem::path> used;
};

} // namespace inkaroo::movie
