#pragma once

#include "platform/config.h"

#include <string_view>

namespace inkaroo {

// The defaults, with what the file sets. Throws, naming file and line, for anything in it that is not a setting.
Config readConfig(const std::string& path);

bool isWebAddress(std::string_view url);

} // namespace inkaroo
