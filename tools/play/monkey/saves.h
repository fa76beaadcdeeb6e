#pragma once

#include "driver/driver.h"

namespace inkaroo::monkey {

enum class Progress { early, middle, late };
std::string_view toText(Progress progress);

// Fills the three slots of a new installation. An early one is left as it is.
void prepareSaves(const Options& options, Progress progress);

} // namespace inkaroo::monkey
