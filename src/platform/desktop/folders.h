#pragma once

#include "platform/system.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace inkaroo {

// The baked files.
class AssetFolder {
public:
    explicit AssetFolder(std::string folder) : root(std::move(folder)) {}
    // Beside the running program, or where it was installed.
    static AssetFolder find();

    // Throws when there is no such file.
    std::string path(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::string root;
};

std::runtime_error damagedAsset(std::string_view path, std::string_view reason);

// Where one installation keeps what it must remember.
class DocumentsFolder {
public:
    // Makes the folder if need be. Without one it is the platform's own, under the user's data folder.
    DocumentsFolder(const std::optional<std::string>& folder, PlatformName platform);

    std::string path(std::string_view name) const { return root + '/' + std::string{name}; }
    std::optional<std::string> read(std::string_view name) const;
    // Replaces the file wholly or not at all, and says which.
    bool write(std::string_view name, std::string_view content) const;

private:
    std::string root;
};

} // namespace inkaroo
