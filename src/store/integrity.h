#pragma once

#include <optional>
#include <string>

namespace inkaroo {

// The key of a protected key's integrity row.
std::string integrityKey(const std::string& key);
// The key whose integrity row this is, if it is one.
std::optional<std::string> protectedKeyOf(const std::string& key);

// What a protected value's integrity row holds: a keyed hash on the phones, the value itself on the desktops.
class Integrity {
public:
    Integrity(bool phone, std::string salt) : onPhone(phone), saveSalt(std::move(salt)) {}

    std::string of(const std::string& key, const std::string& value) const { return of(key, value, onPhone); }
    // As the other kind of platform would have written it.
    std::string asOtherKind(const std::string& key, const std::string& value) const { return of(key, value, !onPhone); }
    bool phone() const { return onPhone; }

private:
    std::string of(const std::string& key, const std::string& value, bool hashed) const;

    bool onPhone;
    std::string saveSalt;
};

} // namespace inkaroo
