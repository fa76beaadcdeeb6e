/*
 * Stateless text helpers that cut a text into fields, lower its case, and turn numbers into text
 * and back.
 */
#include "util/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace inkaroo {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> fields;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        fields.emplace_back(text.substr(start, end - start));
        // At the last field `end` is npos, so this search finds nothing and the loop ends. "a::b"
        // gives "a" and "b".
        start = text.find_first_not_of(separators, end);
    }
    return fields;
}

std::string lowerCase(std::string_view text) {
    std::string lower{text};
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    return lower;
}

std::string numberText(double number) {
    return fmt::format("{:.14g}", number);
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" leaves `stop` short of `end`. from_chars also accepts "inf" and "nan", which the last
    // test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace inkaroo
