/*
 * Draws one eye, either as a single part that stands in for it or as a white that holds pupil and
 * lid, with the rim painted last over their edges.
 */
#include "cast/rig.h"

namespace inkaroo::cast {

void drawEye(cairo_t* cr, Parts& parts, const Pose& pose, const Gaze& gaze, double side) {
    const Posed eye(cr, pose);
    // A nearly closed lid counts as shut, and look, slant and pupil then have no effect.
    if (gaze.instead || gaze.lid > 0.92) {
        parts.draw(cr, gaze.instead ? gaze.instead : "eye-shut", {.scale = {side, 1}});
        return;
    }
    const Vec2 radius = parts.bounds("eye-white").size() / 2;
    parts.drawFilled(cr, "eye-white", [&] {
        const Vec2 glance = {gaze.look.x * radius.x * 0.36, gaze.look.y * radius.y * 0.36};
        parts.draw(cr, "pupil", {.at = glance, .scale = evenly(gaze.pupil)});
        if (gaze.lid > 0)
            parts.draw(cr, "eye-lid", {.at = {0, radius.y * (2 * gaze.lid - 1)}, .turn = gaze.slant * side});
    });
    parts.draw(cr, "eye-rim");
}

} // namespace inkaroo::cast
