#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inkaroo {

// The keys of all effects, in the order they are loaded.
std::vector<std::string> soundKeys();
// Two keys may share a file.
std::string soundFile(std::string_view key);

std::string musicFile(std::string_view name);

} // namespace inkaroo
