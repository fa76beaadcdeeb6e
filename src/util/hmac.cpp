/*
 * Computes a keyed digest with OpenSSL and spells it out as text; the two public functions differ
 * only in the hash they choose.
 */
#include "util/hmac.h"

#include <fmt/format.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

namespace inkaroo {
namespace {

std::string hmac(const EVP_MD* hash, std::string_view key, std::string_view message) {
    // Room for the largest digest; `size` receives the bytes really written, 20 for SHA-1 and 16
    // for MD5, giving 40 and 32 digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!HMAC(hash, key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), digest.data(), &size))
        throw std::runtime_error(fmt::format("OpenSSL cannot compute {}", EVP_MD_get0_name(hash)));
    // The width of two keeps leading zeros: byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

} // namespace

std::string hmacSha1(std::string_view key, std::string_view message) {
    return hmac(EVP_sha1(), key, message);
}

std::string hmacMd5(std::string_view key, std::string_view message) {
    return hmac(EVP_md5(), key, message);
}

} // namespace inkaroo
