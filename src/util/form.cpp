/*
 * Escapes the fields of an HTTP form and joins them into a query. Fields have to pass through
 * `urlEncodeTable` before `tableToQueryString`, or a "&" within a value would begin a new field.
 */
#include "util/form.h"

#include <fmt/core.h>

namespace inkaroo {
namespace {

// Spelled out because `std::isalnum` depends on the locale and is undefined for negative values.
bool isAsciiAlphanumeric(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

std::string encodeByte(char byte) {
    if (isAsciiAlphanumeric(byte)) return {byte};
    if (byte == ' ') return "+";
    if (byte == '\n') return "%0D%0A";
    // Without the cast a byte above 127 could be formatted as a negative number. The two UTF-8
    // bytes of "é" give "%C3%A9".
    return fmt::format("%{:02X}", static_cast<unsigned char>(byte));
}

} // namespace

std::string urlencode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) encoded += encodeByte(byte);
    return encoded;
}

FormFields urlEncodeTable(FormFields fields, bool encodeKeys) {
    for (auto& [name, value] : fields) {
        if (encodeKeys) name = urlencode(name);
        value = urlencode(value);
    }
    return fields;
}

std::string tableToQueryString(const FormFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        if (!query.empty()) query += '&';
        query.append(name).append("=").append(value);
    }
    return query;
}

} // namespace inkaroo
