#pragma once

#include "driver/driver.h"

// What is worth a touch at this moment, in content units.
namespace inkaroo::monkey {

// Whatever listens for touches.
std::vector<Rect> controls(Game& game);
// What a player would be after: the answers to a question, the things on a map, the fish and then the chest.
// Some may lie beyond the edge of the screen.
std::vector<Vec2> goals(Driver& driver);

} // namespace inkaroo::monkey
