#pragma once

#include <string>
#include <string_view>

namespace inkaroo {

// Both give lower-case hexadecimal digits.
std::string hmacSha1(std::string_view key, std::string_view message);
std::string hmacMd5(std::string_view key, std::string_view message);

} // namespace inkaroo
