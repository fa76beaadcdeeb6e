/*
 * Turns a moment of the hero, an act and a frame, into a picture in two steps. A function for the
 * act first fills an Acting with numbers, and the drawing functions then read it without changing
 * it. drawActing sets the body's pose and paints limbs, mantle, face and signs in that order, so
 * the later cover the earlier. The second drawInko swaps in another face between the two steps and
 * keeps the act's limbs, apart from an added lean.
 */
#include "cast/inko.h"

namespace inkaroo::cast {
namespace {

using sheets::InkoAct;

// One length serves arms and legs alike; they differ in the stretch that goes to art::bend with
// it.
constexpr double tentacleLength = 38;

struct Arm {
    // Degrees outward from hanging straight down, at the root and added up to the tip.
    double spread = 14;
    // Grows with the square of the way along, so halfway down 165 has turned the tentacle by only
    // about 41 degrees.
    double curl = 165;
    double stretch = 0.92;
};

// The defaults are the pose of rest, so an act names only what differs. Acts fill this with
// designated initialisers, which C++ wants in the order of the fields, so moving a field breaks
// them.
struct Acting {
    Gaze gaze;
    const char* mouth = "mouth-smile";
    Vec2 mouthScale = {1, 1};
    // The brows' inner ends rise by this many degrees.
    double worry = 0;
    // In units upward; bored uses a negative value to lower the brows.
    double browLift = 0;
    double finFold = 0;
    // Both arms are given as if on the right, and the left one is mirrored when drawn, so equal
    // values make a symmetrical pose.
    Arm left;
    Arm right;
    // The legs: 1 is the spread of rest, 0 hangs straight.
    double legSpread = 1;
    double legStretch = 1;
    // A ripple runs down all tentacles.
    double phase = 0;
    double ripple = 20;
    // These move all tentacles the same way: a lean, and a wave that travels to the tips.
    double sway = 0;
    double snake = 0;
};

// Twenty frames make one whole phase. The fins lag the gaze by 0.15 of it, which is three frames.
Acting idle(double frame) {
    const double phase = frame / 20;
    return {.gaze = {.look = {0.12 * wave(phase), 0}}, .finFold = 9 * wave(phase - 0.15), .phase = phase};
}

// Starts from idle and adds to it by `deep`. At 0 the right arm has its resting spread of 14 and
// curl of 165; at 1 it has 88 and 220, with the scratching on top, so it leaves rest without a
// jump.
Acting think(double frame) {
    Acting acting = idle(frame);
    const double deep = swell(frame, 1, 19, 4);
    acting.gaze.look = Vec2{std::lerp(-0.9, 0.9, ramp(frame, 8, 11)), -0.9} * swell(frame, 1, 17, 3);
    // A blink: the middle value lies past the 0.92 at which drawEye swaps in "eye-shut".
    acting.gaze.lid = keyed(frame - 15, {0, 0.55, 1, 0.4, 0});
    acting.browLift = 2 * deep;
    acting.worry = 10 * deep;
    // A mouth is a whole part and cannot be blended in, so it changes at a threshold while the
    // brows move smoothly.
    if (deep > 0.4) acting.mouth = "mouth-hmm";
    const double scratch = 24 * wave(frame / 4);
    acting.right = {.spread = std::lerp(14, 88, deep),
                    .curl = 165 + deep * (55 + scratch),
                    .stretch = 0.92 + 0.12 * deep - 0.16 * wave(deep / 2)};
    return acting;
}

Acting hit(double frame) {
    Acting acting = idle(frame);
    const double shock = ramp(frame, 8, 0);
    acting.ripple += 22 * shock;
    // Phases repeat at whole numbers, so a ramp up to 1 hurries the ripple on by a full turn and
    // leaves it in step with idle again.
    acting.phase += ramp(frame, -2, 14);
    acting.legSpread += 0.6 * shock;
    acting.legStretch -= 0.2 * shock;
    // The curl is left out and keeps its default of 165. As shock runs from 1 to 0, the spread
    // goes from 2 back to 14 and the stretch from 0.78 to 0.92.
    acting.left = acting.right = {.spread = 14 - 12 * shock, .stretch = 0.92 - 0.14 * shock};
    acting.finFold += 26 * swell(frame, -4, 18, 4);
    acting.worry = 20 * ramp(frame, 19, 14);
    if (frame < 4) {
        acting.gaze.instead = "eye-squeezed";
        acting.mouth = "mouth-wail";
    } else if (frame < 16) {
        // drawFace spins the eyes from frame 4 until 16 by a test of its own, so the two ranges
        // must change together.
        acting.gaze.instead = "eye-dizzy";
        acting.mouth = "mouth-wobbly";
    } else {
        acting.gaze.lid = keyed(frame - 16, {1, 0.6, 0.25, 0});
    }
    return acting;
}

Acting swim(double frame) {
    const double kick = keyed(frame, {1, 0.7, 0.25, 0});
    const double phase = (frame - 6) / 9;
    const Arm trailing = {
        .spread = -6 + 4 * kick, .curl = 14 + 28 * kick, .stretch = keyed(frame, {0.8, 0.9, 0.95, 0.9, 1.1, 1.2})};
    return {.gaze = {.look = {0, -0.6}},
            .mouth = "mouth-grin",
            .worry = -10,
            .finFold = 25 + 22 * kick + 4 * wave(phase),
            .left = trailing,
            .right = trailing,
            .legSpread = 0.1 + 0.8 * kick,
            .legStretch = keyed(frame, {0.85, 0.9, 0.95, 0.92, 1.1, 1.25}),
            .phase = phase,
            .ripple = keyed(frame, {10, 10, 8, 6}),
            .snake = keyed(frame - 3, {0, 22, 46})};
}

// The arms get opposite values, so one rises as the other falls: raised 1 gives a curl of 230, and
// -1 gives 70. Mouth and fins run at twice the phase, two beats to each sway.
Acting dance(double frame) {
    const double phase = frame / 8;
    const auto arm = [&](double raised) {
        return Arm{.spread = -4 + 14 * raised, .curl = 150 + 80 * raised, .stretch = 0.76};
    };
    return {.gaze = {.instead = "eye-happy"},
            .mouth = "mouth-laugh",
            .mouthScale = squashed(-0.12 * wave(2 * phase)),
            .browLift = 1,
            .finFold = 22 + 7 * wave(2 * phase),
            .left = arm(wave(phase)),
            .right = arm(-wave(phase)),
            .legSpread = 0.6,
            .legStretch = 1.15,
            .phase = phase,
            .ripple = 8,
            .sway = -24 * wave(phase)};
}

Acting cry(double frame) {
    const Arm limp = {.spread = -4, .curl = 8, .stretch = 0.9};
    // Lid, slant and pupil count only before frame 2, since drawEye ignores them once a part
    // stands in for the eye.
    return {.gaze = {.look = {0, -0.2},
                     .lid = frame < 1 ? 0 : 0.3,
                     .slant = 22,
                     .pupil = 1.2,
                     .instead = frame < 2 ? nullptr : "eye-squeezed"},
            .mouth = frame < 2 ? "mouth-wobbly" : "mouth-wail",
            .mouthScale = {1.25, keyed(frame, {1, 1.2, 0.8, 1, 1.25})},
            .worry = 24,
            .finFold = 52,
            .left = limp,
            .right = limp,
            .legSpread = 0.2,
            .legStretch = 0.95,
            .phase = frame / 5,
            .ripple = 9};
}

// The phase stays 0, so the ripple is a fixed bend, and limbs and face move only while `sunk`
// does.
Acting bored(double frame) {
    const double sunk = keyed(frame, {0.55, 1});
    const Arm limp = {.spread = 14 - 12 * sunk, .curl = 50 - 20 * sunk};
    return {.gaze = {.look = {-0.8 * sunk, 0.45}, .lid = 0.52 * sunk},
            .mouth = "mouth-flat",
            .browLift = -2 * sunk,
            .finFold = 28 + 11 * sunk,
            .left = limp,
            .right = limp,
            .legSpread = 1 - 0.6 * sunk,
            .ripple = 6};
}

// The functions must stand in the order of InkoAct's values, which index the array with no check
// of the range.
Acting actingAt(sheets::InkoMoment moment) {
    constexpr std::array acts{idle, think, hit, swim, dance, cry, bored};
    return acts[static_cast<int>(moment.act)](moment.frame);
}

void drawTentacle(cairo_t* cr, Parts& parts, const char* part, Vec2 root, double side, const Arm& arm,
                  const Acting& acting) {
    // Keeps the tentacles out of step: a root at 20 gives 0.22 on the left and 0.34 on the right.
    const double lag = root.x * 0.011 + (side + 1) * 0.06;
    // Drawing at side -1 mirrors the whole tentacle. Multiplying the shared lean by `side` undoes
    // that, so both sides lean the same way, while spread, curl and ripple stay mirrored. All but
    // the spread are 0 at the root, which therefore holds still.
    const auto heading = [&](double along) {
        const double ripple = acting.ripple * along * wave(acting.phase - 0.6 * along + lag);
        const double together = acting.sway + acting.snake * wave(acting.phase - 0.9 * along);
        return -arm.spread - arm.curl * along * along + ripple + side * together * along;
    };
    parts.draw(cr, part, {.at = {root.x * side, root.y}, .scale = {side, 1}},
               art::bend(tentacleLength, heading, arm.stretch));
}

// Goes from back to front: far legs and fins, then arms, then near legs. legSpread scales the curl
// too, so at 1.6 a far leg's 16 and 62 become 25.6 and 99.2; the middle leg has 0 for both and
// ignores it.
void drawLimbs(cairo_t* cr, Parts& parts, const Acting& acting) {
    const auto leg = [&](double spread, double curl, double stretch) {
        return Arm{spread * acting.legSpread, curl * acting.legSpread, stretch * acting.legStretch};
    };
    drawTentacle(cr, parts, "tentacle-far", {0, 17}, 1, leg(0, 0, 0.95), acting);
    for (double side : bothSides) {
        parts.draw(cr, "fin", {.at = {13 * side, -41}, .turn = acting.finFold * side, .scale = {side, 1}});
        drawTentacle(cr, parts, "tentacle-far", {14, 16}, side, leg(16, 62, 1), acting);
    }
    for (double side : bothSides)
        drawTentacle(cr, parts, "tentacle", {20, 14}, side, side < 0 ? acting.left : acting.right, acting);
    for (double side : bothSides) drawTentacle(cr, parts, "tentacle", {7.5, 17}, side, leg(2, 62, 1), acting);
}

void drawFace(cairo_t* cr, Parts& parts, const Acting& acting, sheets::InkoMoment moment) {
    const bool dizzy = moment.act == InkoAct::hit && moment.frame >= 4 && moment.frame < 16;
    for (double side : bothSides) {
        // Each eye needs its own copy, as the squint is opposite: a look of 0 becomes 0.22 on the
        // left and -0.22 on the right.
        Gaze gaze = acting.gaze;
        // A slight squint toward the viewer takes the stare out of the eyes.
        gaze.look.x -= 0.22 * side;
        drawEye(cr, parts, {.at = {12.5 * side, -5}, .turn = dizzy ? 50 * moment.frame * side : 0}, gaze, side);
        parts.draw(cr, "brow",
                   {.at = {13 * side, -22.5 - acting.browLift}, .turn = acting.worry * side, .scale = {side, 1}});
    }
    parts.draw(cr, acting.mouth, {.at = {0, 12}, .scale = acting.mouthScale});
}

// What floats about the hero: a question, stars, tears.
void drawSigns(cairo_t* cr, Parts& parts, sheets::InkoMoment moment) {
    const double frame = moment.frame;
    if (moment.act == InkoAct::think && frame > 5 && frame < 17) {
        parts.draw(cr, "question",
                   {.at = {-36, -42}, .turn = -12 + 8 * wave(frame / 8), .scale = evenly(swell(frame, 5, 17, 2))});
    } else if (moment.act == InkoAct::hit && frame > 1 && frame < 18) {
        for (double star : {0, 1, 2}) {
            // Three stars 120 degrees apart circle by 32 degrees a frame on a flat ellipse. The
            // lowest point is the near side, where the scale factor is 1.05 against 0.65 at the
            // far one.
            const Vec2 orbit = polar(frame * 32 + star * 120);
            parts.draw(cr, "star",
                       {.at = {38 * orbit.x, -43 + 8 * orbit.y},
                        .turn = frame * 20,
                        .scale = evenly(swell(frame, 1, 18, 3) * (0.85 + 0.2 * orbit.y))});
        }
    } else if (moment.act == InkoAct::cry && frame >= 1) {
        for (double side : bothSides) {
            parts.draw(cr, "tear-stream", {.at = {19 * side, 0}, .scale = {side, keyed(frame, {0, 0.4, 0.7, 0.9, 1})}});
            // Falls 9 units a frame, from 22 at frame 2 to 31 at frame 3.
            if (frame >= 2) parts.draw(cr, "tear", {.at = {27 * side, 4 + 9 * frame}, .scale = {1.2, 1}});
        }
    }
}

void drawActing(cairo_t* cr, Parts& parts, sheets::InkoMoment moment, const Acting& acting) {
    const sheets::InkoPose stance = sheets::inkoBodyPose(moment);
    // Must be a named object that lives to the end of the function, so that signs and face move
    // with the body too.
    const Posed body(cr, {stance.at, stance.rotation, stance.scale});
    drawLimbs(cr, parts, acting);
    parts.draw(cr, "mantle");
    drawFace(cr, parts, acting, moment);
    drawSigns(cr, parts, moment);
}

} // namespace

void drawInko(cairo_t* cr, Parts& parts, sheets::InkoMoment moment) {
    drawActing(cr, parts, moment, actingAt(moment));
}

// A frown is worry with its sign turned. The brows' lift stays the act's own, and `drag` is added
// to the sway, so a dance goes on swaying. Expression has no default mouth, so the caller has to
// name one.
void drawInko(cairo_t* cr, Parts& parts, sheets::InkoMoment moment, const Expression& face, double drag) {
    Acting acting = actingAt(moment);
    acting.gaze = face.gaze;
    acting.mouth = face.mouth;
    acting.mouthScale = evenly(face.mouthScale);
    acting.worry = -face.frown;
    acting.sway += drag;
    drawActing(cr, parts, moment, acting);
}

} // namespace inkaroo::cast
