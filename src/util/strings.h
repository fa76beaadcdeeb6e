#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inkaroo {

// The runs between any of the separator characters. Empty fields are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators = ":");

// Changes ASCII letters only.
std::string lowerCase(std::string_view text);

// Up to 14 significant digits, without trailing zeros.
std::string numberText(double number);
// None unless the whole text is a finite number.
std::optional<double> parseNumber(std::string_view text);

} // namespace inkaroo
