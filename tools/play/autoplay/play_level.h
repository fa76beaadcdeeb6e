#pragma once

#include "driver/driver.h"

namespace inkaroo::autoplay {

// Wins a level that has just been started, by touches alone, and runs until its results screen shows.
// Where chance has a say it may lose and try again: the answer is the number of attempts.
// The bonus level costs ten pearls. Throws std::runtime_error when the level cannot be won.
int playLevel(Driver& driver, Campaign campaign, int level);

} // namespace inkaroo::autoplay
