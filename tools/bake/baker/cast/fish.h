#pragma once

#include "cast/rig.h"

namespace inkaroo::cast {

// A turn starts facing left and ends facing right. The last four are the faces of a knock-out.
enum class FishAct { open, wink, close, turn, knockedOut, dizzy, ouch, stunned };

// A fish of the gang, facing right, from fish.svg. Every act takes one phase.
void drawFish(cairo_t* cr, Parts& parts, FishAct act, double phase);
void drawFish(cairo_t* cr, Parts& parts, const Expression& face, double phase);

// The robot shell, facing left, from robot_fish.svg.
void drawRobotFish(cairo_t* cr, Parts& parts, double phase);

} // namespace inkaroo::cast
