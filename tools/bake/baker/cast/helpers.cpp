/*
 * Draws the eel that serves as a gun, the winged pearl, Vedudiza and Vodada, each from a few
 * arguments and without stored state. A pose around the whole figure carries the shared motion,
 * and the parts inside add their own. Bodies follow tails and wings to cover their roots, and
 * faces come after the heads they lie on.
 */
#include "cast/helpers.h"

namespace inkaroo::cast {

void drawGun(cairo_t* cr, Parts& parts, GunAct act, double phase) {
    constexpr double bodyLength = 70;
    const bool idle = act == GunAct::idle;
    const double recoil = act == GunAct::firing ? -5 : 0;
    const Posed eel(cr, {.at = {6 + recoil, idle ? -18 + 1.5 * wave(phase) : -4}});
    // The body runs back from the head and curls down into a pistol's grip.
    const double curl = act == GunAct::spent ? 80 : idle ? 125 : 150;
    // Starts at 92, almost straight back to the left, swings past straight down and then returns.
    // Idle, with a curl of 125, it reaches -33 at 0.58 of the length and about 112 at the tip,
    // without the ripple. Both the ripple and the recoil grow from nothing at the root, so the
    // body stays joined to the head.
    const auto heading = [&](double along) {
        const double ripple = idle ? 20 * along * wave(2 * phase - along) : recoil * 4 * along;
        return 92 - curl * ramp(along, 0.1, 0.58) + 1.3 * curl * ramp(along, 0.58, 1.05) + ripple;
    };
    parts.draw(cr, "body", {}, art::bend(bodyLength, heading, idle ? 1.1 : 0.85));
    const Posed head(cr, {.turn = idle ? 5 * wave(phase + 0.2) : act == GunAct::spent ? 14 : 0});
    parts.draw(cr, act == GunAct::firing ? "head-firing" : "head");
    // Aiming replaces the whole gaze, while firing and spent only swap the eye's drawing. The lid
    // moves in the idle act alone, as a short blink.
    Gaze gaze = {.look = {idle ? 0.8 * wave(phase + 0.1) : 1, 0}};
    if (idle) gaze.lid = swell(phase, 0.68, 0.83, 0.06);
    if (act == GunAct::aiming) gaze = {.look = {1, 0.2}, .lid = 0.3, .slant = 20};
    if (act == GunAct::firing) gaze.instead = "eye-squeezed";
    if (act == GunAct::spent) gaze.instead = "eye-dizzy";
    drawEye(cr, parts, {.at = {4, -7}}, gaze);
    if (act == GunAct::spent) parts.draw(cr, "tongue", {.at = {24, 3}});
    // The spark shows up to three times a phase, whenever the crackle exceeds 0.2, and takes its
    // size from it.
    if (const double crackle = wave(3 * phase); idle && crackle > 0.2)
        parts.draw(cr, "spark", {.at = {12, 28}, .turn = 25 * wave(phase), .scale = evenly(crackle)});
}

void drawPearl(cairo_t* cr, Parts& parts, bool happy, double phase) {
    // The quarter phase of lead starts the loop with raised wings. The body sinks slightly while
    // they are up, and the wings keep their place.
    const double beat = wave(phase + 0.25);
    parts.draw(cr, "glow");
    for (double side : bothSides)
        parts.draw(cr, "wing", {.at = {10 * side, 0}, .turn = side * (2 - 24 * beat), .scale = {side, 1}});
    const Posed body(cr, {.at = {0, 0.5 * beat}});
    parts.draw(cr, "pearl");
    parts.draw(cr, happy ? "face-happy" : "face");
}

namespace {

void drawVedudizaEyes(cairo_t* cr, Parts& parts) {
    for (double side : bothSides) drawEye(cr, parts, {.at = {11 * side, -5}}, {.look = {0, -0.7}}, side);
}

void drawHeadAhead(cairo_t* cr, Parts& parts, double phase) {
    constexpr Vec2 plateUnderEyes{0, 14.5};
    const Posed head(cr, {.at = {0, -43 + 1.5 * wave(phase - 0.15)}});
    parts.draw(cr, "head");
    parts.draw(cr, "plate", {.at = plateUnderEyes});
    drawVedudizaEyes(cr, parts);
}

// A rider sits on its back, so it turns its head aside on a long neck, where the head still shows.
void drawHeadAside(cairo_t* cr, Parts& parts, double phase) {
    constexpr Vec2 neckRoot{-8, -28};
    constexpr double neckLength = 36;
    constexpr Vec2 plateAheadOfHead{0, -24};
    const double sway = 4 * wave(phase - 0.3);
    // The neck leaves its root upward to the left and ends almost level, at a heading of 95 plus
    // the sway.
    const art::Warp neck = art::bend(neckLength, [&](double along) { return 140 - (45 - sway) * along; });
    parts.draw(cr, "neck", {.at = neckRoot}, neck);
    // The neck's last heading plus the 90 that bend adds, so the head continues the line of the
    // neck. The two must be changed together.
    const double facing = 185 + sway;
    // The warp works from the neck's own pivot, so neckRoot is added to the tip it returns. The
    // last 8 push the head's centre beyond the tip.
    const Vec2 headAt = neckRoot + neck({0, neckLength}) + polar(facing, 8);
    {
        // The head is drawn pointing up, which is 270 here, so only the difference is turned.
        const Posed head(cr, {.at = headAt, .turn = facing - 270});
        parts.draw(cr, "head");
        drawVedudizaEyes(cr, parts);
    }
    // Turned with the head, the plate would read sideways and slip under the rider.
    parts.draw(cr, "plate", {.at = headAt + plateAheadOfHead});
}

} // namespace

void drawVedudiza(cairo_t* cr, Parts& parts, double phase, BirdLook look) {
    constexpr double span = 78;
    const Posed bird(cr, {.at = {0, 2.5 * wave(phase + 0.1)}});
    parts.draw(cr, "tail", {.at = {0, 36}, .scale = {1 + 0.14 * wave(phase - 0.2), 1}});
    for (double side : bothSides) {
        // The tip lags behind the root and moves by up to 42. The wing gets up to 24 percent
        // shorter at both ends of the beat, as if seen at an angle. Points inside the pivot count
        // as the root, which keeps them from bending the other way.
        parts.draw(cr, "wing", {.at = {18 * side, -8}, .scale = {side, 1}}, [&](Vec2 point) {
            const double along = std::max(point.x, 0.0) / span;
            const double beat = wave(phase - 0.16 * along);
            return Vec2{point.x * (1 - 0.24 * beat * beat), point.y + 34 * beat * along * along + 8 * beat * along};
        });
    }
    parts.draw(cr, "body");
    if (look == BirdLook::ahead)
        drawHeadAhead(cr, parts, phase);
    else
        drawHeadAside(cr, parts, phase);
}

void drawVodada(cairo_t* cr, Parts& parts, double gape) {
    constexpr double floorY = 72;
    const Posed standing(cr, {.at = {0, floorY}, .scale = squashed(0.02 - 0.05 * gape)});
    // With the origin moved back, the squash works from the floor and the feet stay in place.
    cairo_translate(cr, 0, -floorY);
    parts.draw(cr, "body");
    // A gaping mouth rises by 8 and opens from a quarter of its height. The shut one takes over
    // the position alone, since turn and scale belong to the open drawing.
    const Pose mouth = {.at = {-18, -4 - 8 * gape}, .turn = 4, .scale = {1, 0.25 + 0.75 * gape}};
    if (gape > 0)
        parts.draw(cr, "mouth-open", mouth);
    else
        parts.draw(cr, "mouth-shut", {.at = mouth.at});
    const Gaze gaze = {
        .look = {-0.4, gape > 0 ? -0.4 : 0.2}, .pupil = 1 + 0.15 * gape, .instead = gape > 0.9 ? "eye-happy" : nullptr};
    // The right eye is drawn at 1.06 and the left at 0.94.
    for (double side : bothSides)
        drawEye(cr, parts, {.at = {-16 + 24 * side, -42}, .scale = evenly(1 + 0.06 * side)}, gaze, side);
    parts.draw(cr, "arm", {.at = {48, 22}, .turn = -22 * gape});
}

} // namespace inkaroo::cast
