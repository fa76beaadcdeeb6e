#pragma once

#include "driver/driver.h"

// Each of these throws std::runtime_error where a player would be stuck.
namespace inkaroo::monkey {

// From wherever the game is to the slot screen, by the buttons on screen and, half of the time, the back key.
// From the slot screen itself it goes into a slot first.
void findWayHome(Driver& driver, Random& random);

// Lets the game calm down. If that leaves the hero on a map or in a level, a tap has to send it swimming.
// Answers whether it came to that.
bool checkHeroObeys(Driver& driver);

} // namespace inkaroo::monkey
