#pragma once

#include <string>
#include <string_view>

namespace inkaroo {

// A new, empty folder that goes with the object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return root; }
    std::string path(std::string_view name) const { return root + '/' + std::string{name}; }
    // Answers the file's path.
    std::string write(std::string_view name, std::string_view content) const;
    // Empty for a file that is not there.
    std::string read(std::string_view name) const;

private:
    std::string root;
};

} // namespace inkaroo
