/*
 * Finds the folder of baked assets and the folder for the saves, and gives access to the files in
 * them. Missing assets throw a runtime_error and an unusable folder for the saves throws a
 * Refusal, while reading or writing a single save reports failure in its return value.
 */
#include "platform/desktop/folders.h"

#include "platform/refusal.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace inkaroo {
namespace {

namespace fs = std::filesystem;

fs::path userDataFolder() {
    // A relative or empty XDG_DATA_HOME is passed over. With HOME at /home/me the answer is then
    // /home/me/.local/share.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path{data}.is_absolute()) return data;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path{home} / ".local/share";
    throw Refusal{"There is no folder to keep the saves in", "$HOME", "it is not set",
                  "Start the game with a --documents folder."};
}

} // namespace

AssetFolder AssetFolder::find() {
    // The link leads to the running program itself, so the working directory does not matter. A
    // folder beside the program wins over the installed one.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programs / "assets", programs / INKAROO_INSTALLED_ASSETS})
        if (fs::is_directory(folder)) return AssetFolder{folder.lexically_normal()};
    throw std::runtime_error(fmt::format("the assets are missing: there is no folder {}/assets", programs.string()));
}

std::string AssetFolder::path(std::string_view name) const {
    const fs::path file = fs::path{root} / name;
    if (!fs::is_regular_file(file)) throw std::runtime_error(fmt::format("the asset {} is missing", file.string()));
    return file;
}

std::vector<std::string> AssetFolder::names() const {
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator{root}) all.push_back(entry.path().filename());
    return all;
}

std::runtime_error damagedAsset(std::string_view path, std::string_view reason) {
    return std::runtime_error{fmt::format("the asset {} is damaged: {}", path, reason)};
}

DocumentsFolder::DocumentsFolder(const std::optional<std::string>& folder, PlatformName platform)
    : root(folder ? *folder : (userDataFolder() / "inkaroo" / toText(platform)).string()) {
    constexpr std::string_view advice = "Start the game with another --documents folder, or make this one yourself.";
    // An empty name is no folder, and must not pass for the default one.
    if (root.empty())
        throw Refusal{"The folder for the saves cannot be made", "\"\"", "it names none", std::string{advice}};
    std::error_code error;
    // This returns false for a folder that already exists, so only the error code tells a failure.
    fs::create_directories(root, error);
    if (error) throw Refusal{"The folder for the saves cannot be made", root, error.message(), std::string{advice}};
}

std::optional<std::string> DocumentsFolder::read(std::string_view name) const {
    const std::ifstream file{path(name), std::ios::binary};
    // A file that cannot be opened gives nothing, while an empty one gives an empty string.
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool DocumentsFolder::write(std::string_view name, std::string_view content) const {
    const std::string draft = path(name) + ".new";
    std::ofstream file{draft, std::ios::binary};
    file << content;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename. The rename replaces the old file in one step; if anything fails earlier, the old
    // file is untouched and the next write starts the draft afresh.
    file.close();
    std::error_code error;
    if (file) fs::rename(draft, path(name), error);
    return file && !error;
}

} // namespace inkaroo
