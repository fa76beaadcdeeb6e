#pragma once

#include "cast/rig.h"

// The creatures that are on the hero's side. Each is drawn from the file of its own name.
namespace inkaroo::cast {

enum class GunAct { idle, aiming, firing, spent };

// An electric eel, whose mouth points right.
void drawGun(cairo_t* cr, Parts& parts, GunAct act, double phase = 0);

void drawPearl(cairo_t* cr, Parts& parts, bool happy, double phase);

// Where the taxi bird looks: straight ahead, or aside past a rider on its back.
enum class BirdLook { ahead, aside };

// The taxi bird from above, head up.
void drawVedudiza(cairo_t* cr, Parts& parts, double phase, BirdLook look);

// Faces left. `gape` runs from a shut mouth (0) to a wide open one (1).
void drawVodada(cairo_t* cr, Parts& parts, double gape);

} // namespace inkaroo::cast
