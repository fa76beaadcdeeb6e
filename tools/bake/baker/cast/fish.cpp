/*
 * Draws the fish from one set of acting numbers, and the robot shell from the phase alone. Each
 * drawFish fills an Acting, from an act or from a given expression, and drawActing turns it into
 * parts. The heading drives the whole pose: it places the face and fins on the ball, and `facing`,
 * derived from it, shifts, mirrors and narrows the rest. Parts farther from the viewer are drawn
 * first.
 */
#include "cast/fish.h"

namespace inkaroo::cast {
namespace {

// The face lies on a ball. Its heading is 0 for a profile to the right and 90 toward the viewer.
constexpr double restHeading = 48;
constexpr double faceRadius = 20;
constexpr double eyeSpacing = 27;

// farEye starts as a copy of nearEye, so acts that change just one eye make the face uneven.
struct Acting {
    double heading = restHeading;
    Gaze nearEye = {.look = {0.45, 0.15}, .lid = 0.2, .slant = 20};
    Gaze farEye = nearEye;
    double frown = 20;
    const char* mouth = "mouth-pout";
    double mouthScale = 1;
    double squash = 0;
};

// Replaces the whole acting, so the face holds still while tail, crest and fins go on moving with
// the phase. Without names for the eyes, the unequal pupils remain as the expression.
Acting knockedOut(const char* nearEye, const char* farEye, const char* mouth) {
    return {.heading = 55,
            .nearEye = {.pupil = 0.45, .instead = nearEye},
            .farEye = {.pupil = 0.7, .instead = farEye},
            .frown = -20,
            .mouth = mouth};
}

Acting actingAt(FishAct act, double phase) {
    Acting acting = {.heading = restHeading + 4 * wave(phase),
                     .mouthScale = 1 + 0.1 * wave(2 * phase),
                     .squash = 0.02 * wave(phase)};
    const double held = swell(phase, 0.05, 0.92, 0.22);
    switch (act) {
    case FishAct::open: break;
    case FishAct::wink:
        acting.heading += 9 * held;
        acting.nearEye.lid += 0.8 * held;
        acting.farEye.look.x -= 0.8 * held;
        // The mouth cannot be blended, so it switches when the pose is half held.
        if (held > 0.5) acting.mouth = "mouth-smirk";
        break;
    case FishAct::close:
        // The near lid is lowered first and its result copied, which keeps both eyes level.
        acting.farEye.lid = acting.nearEye.lid += 0.8 * held;
        acting.frown -= 22 * held;
        acting.squash -= 0.05 * held;
        if (held > 0.5) acting.mouth = "mouth-gasp";
        acting.mouthScale = 1 + 0.15 * wave(phase - 0.25);
        break;
    case FishAct::turn:
        // The ramp begins before phase 0, so the first frame has already left the starting
        // heading: about 128 instead of 132. The turn is complete at 0.9, which leaves a short
        // rest.
        acting.heading = std::lerp(180 - restHeading, restHeading, ramp(phase, -0.05, 0.9));
        acting.squash = -0.05 * wave(phase);
        break;
    case FishAct::knockedOut: return knockedOut("eye-crossed", "eye-crossed", "mouth-tongue");
    case FishAct::dizzy: return knockedOut("eye-dizzy", "eye-dizzy", "mouth-tongue");
    case FishAct::ouch: return knockedOut("eye-squeezed", "eye-squeezed", "mouth-gasp");
    case FishAct::stunned: return knockedOut(nullptr, nullptr, "mouth-gasp");
    }
    return acting;
}

Pose onBall(double longitude, double y) {
    const Vec2 direction = polar(longitude);
    // A feature narrows to 0.62 of its width toward the profile. At heading 48 the eyes lie at 21
    // and 75 degrees, so the far one is 0.76 wide and the near one 0.99.
    return {.at = {faceRadius * direction.x, y}, .scale = {0.62 + 0.38 * direction.y, 0.88 + 0.12 * direction.y}};
}

void drawFace(cairo_t* cr, Parts& parts, const Acting& acting, double facing) {
    const double farSide = facing < 0 ? -1 : 1;
    // The eye on the far side comes first, so the nearer one may overlap it. Each eye keeps its
    // own gaze throughout a turn, even when it changes from near to far.
    for (double side : {farSide, -farSide}) {
        Gaze gaze = side > 0 ? acting.farEye : acting.nearEye;
        gaze.look.x *= facing;
        const Posed eye(cr, onBall(acting.heading - side * eyeSpacing, -4));
        drawEye(cr, parts, {}, gaze, -side);
        parts.draw(cr, "brow",
                   {.at = {0, acting.frown < 0 ? -11.0 : -9.0}, .turn = -acting.frown * side, .scale = {side, 1}});
    }
    const Posed mouth(cr, onBall(acting.heading, 10.5));
    parts.draw(cr, acting.mouth, {.scale = evenly(acting.mouthScale)});
}

void drawActing(cairo_t* cr, Parts& parts, const Acting& acting, double phase) {
    // 1 at the resting heading, 0 toward the viewer and -1 when facing left. The clamp holds it at
    // 1 when the wobble takes the heading below 48.
    const double facing = std::clamp(polar(acting.heading).x / polar(restHeading).x, -1.0, 1.0);
    const double sideways = wave(facing / 4);
    const double beat = wave(2 * phase);
    const Posed body(cr, {.at = {5 * facing, 4 + 0.8 * wave(phase + 0.25)}, .scale = squashed(acting.squash)});
    parts.draw(cr, "tail",
               {.at = {-20.5 * sideways, 0},
                .turn = 8 * beat,
                .scale = {sideways * (0.98 + 0.1 * wave(2 * phase + 0.25)), 1.1}});
    parts.draw(cr, "crest",
               {.at = {-2 * facing, -16},
                .turn = 5 * wave(2 * phase - 0.2),
                .scale = {std::copysign(0.3, facing) + 0.7 * facing, 1}});
    const auto drawFin = [&](double longitude, double side) {
        parts.draw(cr, "fin",
                   {.at = onBall(longitude, 9).at * (0.9 - 0.25 * std::abs(facing)),
                    .turn = side * (12 + 20 * beat),
                    .scale = {-side, 1}});
    };
    // Fins behind the body come now, those in front after the rim. At a facing of 0.4 the right
    // fin is behind and the left in front; from 0.5 on the right one is hidden and left out. The
    // limit of -0.3 must match in both loops, or a fin would vanish or be drawn twice.
    for (double side : bothSides)
        if (std::abs(facing) < 0.5 && side * facing > -0.3) drawFin(acting.heading - side * 75, side);
    parts.drawFilled(cr, "body", [&] {
        parts.draw(cr, "stripes",
                   {.at = {14 * (facing - std::copysign(1, facing)), 0}, .scale = {std::copysign(1, facing), 1}});
    });
    parts.draw(cr, "body-rim");
    for (double side : bothSides)
        if (side * facing <= -0.3) drawFin(acting.heading - side * 75, side);
    drawFace(cr, parts, acting, facing);
}

} // namespace

void drawFish(cairo_t* cr, Parts& parts, FishAct act, double phase) {
    drawActing(cr, parts, actingAt(act, phase), phase);
}

void drawFish(cairo_t* cr, Parts& parts, const Expression& face, double phase) {
    Acting acting = actingAt(FishAct::open, phase);
    // Both eyes get the same gaze. The mouth's scale is multiplied, which keeps the pulsing of the
    // open act.
    acting.nearEye = acting.farEye = face.gaze;
    acting.mouth = face.mouth;
    acting.mouthScale *= face.mouthScale;
    acting.frown = face.frown;
    drawActing(cr, parts, acting, phase);
}

void drawRobotFish(cairo_t* cr, Parts& parts, double phase) {
    const Posed body(cr, {.at = {0, 0.7 * wave(phase)}});
    parts.draw(cr, "propeller", {.at = {28, 2}, .scale = {1, 0.62 + 0.38 * wave(2 * phase + 0.2)}});
    parts.draw(cr, "gullet");
    // Both shells turn about the same hinge. They meet when the wave is at -1 and gape by 11
    // degrees when it is at 1, the lower one by 9 and the upper by 2.
    parts.draw(cr, "shell-under", {.at = {14, 4}, .turn = -4.5 - 4.5 * wave(phase)});
    parts.draw(cr, "shell-top", {.at = {14, 4}, .turn = 1 + wave(phase)});
    parts.draw(cr, "glare", {.at = {-13, -7}, .alpha = 0.6 + 0.4 * wave(phase + 0.1)});
}

} // namespace inkaroo::cast
