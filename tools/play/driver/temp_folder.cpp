/*
 * Makes a folder of its own under the system's temporary one, and removes it with all its content
 * at the end.
 */
#include "driver/temp_folder.h"

#include <filesystem>
#include <fstream>

namespace inkaroo {

TempFolder::TempFolder() : root(std::filesystem::temp_directory_path() / "inkaroo-XXXXXX") {
    // Replaces the six X in place, so `root` then holds the real name.
    if (!mkdtemp(root.data())) throw std::runtime_error("cannot make " + root);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Takes an error code because a destructor must not throw.
    std::filesystem::remove_all(root, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const {
    std::ofstream{path(name), std::ios::binary} << content;
    return path(name);
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream file{path(name), std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

} // namespace inkaroo
