#pragma once

#include "cast/rig.h"
#include "sheets/inko_pose.h"

namespace inkaroo::cast {

// The hero, head up, from inko.svg.
void drawInko(cairo_t* cr, Parts& parts, sheets::InkoMoment moment);
// `drag` leans the tentacles sideways by that many degrees.
void drawInko(cairo_t* cr, Parts& parts, sheets::InkoMoment moment, const Expression& face, double drag);

} // namespace inkaroo::cast
