/*
 * Joins four numbers from std::random_device, each zero-padded to at least eight hexadecimal
 * digits.
 */
#include "platform/desktop/random_id.h"

#include <fmt/core.h>

#include <random>

namespace inkaroo {

std::string randomId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace inkaroo
