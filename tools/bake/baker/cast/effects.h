#pragma once

#include "cast/rig.h"

namespace inkaroo::cast {

// These two are drawn from effects.svg. The burp rises from the bottom right corner of its frame.
void drawExplosion(cairo_t* cr, Parts& parts, double progress);
void drawBurp(cairo_t* cr, Parts& parts, double progress);

// White light that fills a box about the origin. The net of light hangs from the top edge, the beam stands on the
// bottom edge.
void drawReflection(cairo_t* cr, Vec2 size, double phase);
void drawCursorBeam(cairo_t* cr, Vec2 size, double phase);

} // namespace inkaroo::cast
