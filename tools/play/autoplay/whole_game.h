#pragma once

#include "driver/driver.h"

namespace inkaroo::autoplay {

// Plays a fresh installation's first slot by touches and keys alone: both campaigns, the credits and the shop. It
// ends back on the slot screen, and throws std::runtime_error where it gets stuck.
void playWholeGame(Driver& driver);

} // namespace inkaroo::autoplay
