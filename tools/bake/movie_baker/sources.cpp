/*
 * Turns the names in a scene list into paths and keeps the set of those handed out. The
 * constructor indexes the drawings once, while characters and effects get their paths built from
 * the name. A successful lookup passes through use, and writeDepfile lists what was used by then
 * as the target's prerequisites.
 */
#include "movie_baker/sources.h"

#include <fstream>
#include <regex>

namespace inkaroo::movie {
namespace {

std::string escaped(const std::filesystem::path& file) {
    return std::regex_replace(file.string(), std::regex("[ #]"), "\\$&");
}

} // namespace

Sources::Sources(const std::filesystem::path& assetFolder, std::filesystem::path effectFolder)
    : characters(assetFolder / "characters"), effects(std::move(effectFolder)) {
    // The key is the stem alone, whatever the subfolder, so stems must differ across both folders.
    for (const char* folder : {"pictures", "movies/props"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assetFolder / folder))
            if (entry.path().extension() == ".svg") drawings[entry.path().stem()] = entry.path();
}

std::filesystem::path Sources::drawing(const std::string& name) {
    if (!drawings.contains(name)) throw std::runtime_error("there is no drawing " + name);
    return use(drawings.at(name));
}

std::filesystem::path Sources::character(const std::string& name) {
    return use(characters / (name + ".svg"));
}

std::filesystem::path Sources::effect(const std::string& name) {
    return use(effects / (name + ".wav"));
}

void Sources::writeDepfile(const std::filesystem::path& file, const std::filesystem::path& target) const {
    std::ofstream out(file);
    out << escaped(target) << ':';
    for (const auto& source : used) out << ' ' << escaped(source);
    // The endl flushes, so that a write that fails on the disk is noticed here.
    if (!(out << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path Sources::use(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("there is no " + file.string());
    const std::lock_guard lock(guard);
    used.insert(file);
    return file;
}

} // namespace inkaroo::movie
