#pragma once

#include "driver/driver.h"

#include <array>

namespace inkaroo::monkey {

// The labels in the device's own dialogs. Only the last one agrees to anything.
inline constexpr std::array<std::string_view, 4> dialogButtons{"Cancel", "Close", "OK", "Buy"};

// A word or two for where the player is, such as "maya", "popup" or "bonus round".
std::string_view placeOf(Driver& driver);

} // namespace inkaroo::monkey
