/*
 * Names a key's integrity row by putting a mark before the key, and fills it with a keyed hash or
 * the plain value.
 */
#include "store/integrity.h"

#include "util/hmac.h"

namespace inkaroo {
namespace {

constexpr char integrityMark = '#';

} // namespace

std::string integrityKey(const std::string& key) {
    return integrityMark + key;
}

std::optional<std::string> protectedKeyOf(const std::string& key) {
    if (!key.starts_with(integrityMark)) return std::nullopt;
    return key.substr(1);
}

std::string Integrity::of(const std::string& key, const std::string& value, bool hashed) const {
    // The key's name is part of the hash key, so a hash copied to another key does not match.
    return hashed ? hmacSha1(integrityKey(key) + saveSalt, value) : value;
}

} // namespace inkaroo
