#pragma once

#include "movie_baker/script.h"
#include "movie_baker/troupe.h"

// Particles are worked out from the time alone, so frames can be drawn in any order.
namespace inkaroo::movie {

enum class Side { behind, inFront };

// What the actor has given off by then, as far as it belongs on that side of it. The time is the copy's own.
void drawSprays(cairo_t* cr, Troupe& troupe, const Shot& shot, const Actor& actor, const Copy& copy, double time,
                Side side);

// The bubbles that rise close to the lens in every shot.
void drawLooseBubbles(cairo_t* cr, Troupe& troupe, double travel, double time);

} // namespace inkaroo::movie
