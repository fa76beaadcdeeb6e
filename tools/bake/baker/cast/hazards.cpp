/*
 * Draws the boss, cannon, jellyfish and worm. The boss and the cannon look up a fixed pose by
 * their enum, while the jellyfish and the worm are computed from a phase or a dent. Soft bodies
 * are bent through warps, and the parts fixed to them repeat the same factors in their own
 * positions, so a change to a warp must be carried over to those parts.
 */
#include "cast/hazards.h"

#include <array>

namespace inkaroo::cast {
namespace {

struct BossActing {
    Gaze gaze;
    double frown;
    const char* mouth;
};

// Indexed by BossFace, so the rows must keep the order of its enumerators. A negative frown raises
// the brows, a positive one lowers their inner ends.
constexpr auto bossFaces = std::to_array<BossActing>({
    {.gaze = {.look = {0, -0.2}, .pupil = 0.45}, .frown = -24, .mouth = "mouth-balloon"},
    {.gaze = {.instead = "eye-squeezed"}, .frown = -14, .mouth = "mouth-ouch"},
    {.gaze = {.look = {0.2, 0.3}, .lid = 0.42, .slant = 14}, .frown = 14, .mouth = "mouth-grin"},
    {.gaze = {.look = {0.5, 0.2}, .lid = 0.24, .slant = 24}, .frown = 24, .mouth = "mouth-scowl"},
});

// `belly` and `neck` scale the barrel's height at its back and front, `length` its extent along x.
// `tail` is an angle in degrees.
struct CannonActing {
    double belly;
    double neck;
    double length;
    double mouth;
    double tail;
};

// Indexed by CannonAct, in the order of its enumerators.
constexpr auto cannonActs = std::to_array<CannonActing>({
    {.belly = 1, .neck = 1, .length = 1, .mouth = 1, .tail = 0},
    {.belly = 1.1, .neck = 1.42, .length = 1, .mouth = 1.12, .tail = 8},
    {.belly = 0.8, .neck = 1.3, .length = 1, .mouth = 1.14, .tail = -8},
    {.belly = 1.06, .neck = 0.85, .length = 0.88, .mouth = 0.8, .tail = 12},
});

void drawJellyBody(cairo_t* cr, Parts& parts, double phase, double pulse, double dent) {
    constexpr double tentacleLength = 58;
    // The order decides the overlap: the outermost strands come first and the middle one ends on
    // top.
    for (double strand : {-3, 3, -1, 1, -2, 2, 0}) {
        const auto heading = [&](double along) {
            // The swing grows toward the tip and lags behind the root, so a wave runs down each
            // strand. At rest the strands lean slightly inward. A dent of 1 turns the outer tips
            // 7.5 degrees outward instead.
            return 34 * along * wave(phase - 0.9 * along + 0.21 * strand) + strand * (1.5 - 4 * dent * along);
        };
        const bool frilled = static_cast<int>(strand) % 2 == 0;
        parts.draw(cr, frilled ? "frill" : "tentacle",
                   {.at = {strand * 19 * (1 + pulse), -15 + 4 * dent * (3 - std::abs(strand))}},
                   art::bend(tentacleLength, heading, 1.13 - 0.04 * std::abs(strand) + 0.12 * dent));
    }
    parts.draw(cr, "bell", {}, [&](Vec2 point) {
        // 0 at the crown and 1 at the hem, so the pulse and flutter leave the crown still. A full
        // dent lowers the middle of the crown by 20, but the hem there by only 11.
        const double hem = ramp(point.y, -45, -5);
        const double middle = ramp(std::abs(point.x), 80, 0);
        const double flutter = 1.6 * hem * wave(phase + std::abs(point.x) / 70);
        return Vec2{point.x * (1 + pulse * hem), point.y + flutter + 20 * dent * middle * (1 - 0.45 * hem)};
    });
}

} // namespace

void drawBoss(cairo_t* cr, Parts& parts, BossFace face, double phase) {
    const BossActing& acting = bossFaces[static_cast<int>(face)];
    parts.draw(cr, "spikes");
    parts.draw(cr, "face");
    if (face == BossFace::balloon) parts.draw(cr, "flush");
    parts.draw(cr, "armour");
    for (double side : {1, -1}) {
        // The soft face is turned to the right, so the eye on that side is farther away and drawn
        // smaller.
        const Posed eye(cr, {.at = {63 + 21 * side, -33}, .scale = side > 0 ? Vec2{0.82, 0.92} : Vec2{1, 1}});
        drawEye(cr, parts, {}, acting.gaze, -side);
        parts.draw(cr, "brow",
                   {.at = {0, acting.frown < 0 ? -26.0 : -19.0}, .turn = -acting.frown * side, .scale = {side, 1}});
    }
    parts.draw(cr, acting.mouth, {.at = {68, 17}, .scale = squashed(0.05 * wave(phase))});
    parts.draw(cr, "fin", {.at = {-12, 14}, .turn = 16 * wave(phase) - acting.frown * 0.5});
}

void drawCannon(cairo_t* cr, Parts& parts, CannonAct act) {
    const CannonActing& acting = cannonActs[static_cast<int>(act)];
    // Tail and mouth are moved by the barrel's own length factor, which keeps them attached when
    // it shortens: at 0.88 the mouth sits at 38.7 instead of 44.
    parts.draw(cr, "tail", {.at = {-38 * acting.length, 0}, .turn = acting.tail});
    parts.draw(cr, "barrel", {}, [&](Vec2 point) {
        return Vec2{point.x * acting.length, point.y * std::lerp(acting.belly, acting.neck, ramp(point.x, -8, 36))};
    });
    // The hero is drawn beneath the cannon, and only seems to be inside if the mouth's hole is out of sight.
    parts.draw(cr, act == CannonAct::holding ? "lip" : "mouth",
               {.at = {44 * acting.length, 0}, .scale = {1, acting.mouth}});
    parts.draw(cr, act == CannonAct::idle ? "eye-shut" : "eye-squeezed", {.at = {-4, -9}});
    if (act == CannonAct::holding) parts.draw(cr, "cheek", {.at = {12, 6}});
}

void drawJellyfish(cairo_t* cr, Parts& parts, double phase) {
    drawJellyBody(cr, parts, phase, -0.03 + 0.035 * wave(phase), 0);
    parts.draw(cr, "mouth-smile", {.at = {0, -34}, .scale = squashed(0.1 * wave(phase))});
}

void drawBouncedJellyfish(cairo_t* cr, Parts& parts, double dent) {
    // The dent also serves as the phase, so the strands swing with the blow and no separate time
    // is needed.
    drawJellyBody(cr, parts, dent * 0.3, -0.04 + 0.04 * dent, dent);
    parts.draw(cr, "mouth-gasp", {.at = {0, -34 + 19 * dent}, .scale = squashed(0.2 * dent)});
    for (double side : bothSides)
        drawEye(cr, parts, {.at = {50 * side, -40 + 6 * dent}}, {.instead = "eye-squeezed"}, side);
}

void drawWorm(cairo_t* cr, Parts& parts, double phase) {
    constexpr int segments = 7;
    // 0 at the start of a phase and 1 in the middle. Arching draws the tail 15 forward and the
    // head 2 back. The walk itself is not added here, so the worm stays within its frame.
    const double arch = 0.5 - 0.5 * wave(phase + 0.25);
    const double tailX = -25 + 15 * arch;
    const double headX = 20 - 2 * arch;
    for (int segment = 0; segment < segments; ++segment) {
        const double along = static_cast<double>(segment) / segments;
        const double size = 0.72 + 0.28 * ramp(along, 0, 0.4);
        // The hump is highest near 0.48 of the body and back at the ground at 0.95, just behind
        // the head.
        const double hump = std::pow(wave(along / 1.9), 2);
        parts.draw(cr, segment % 2 ? "segment" : "segment-pale",
                   {.at = {std::lerp(tailX, headX, along), 14.5 - 6.5 * size - 14 * arch * hump},
                    .turn = -50 * arch * wave(along),
                    .scale = evenly(size)});
    }
    parts.draw(cr, "head", {.at = {headX, 3 + 1.5 * arch}, .turn = 8 * wave(phase) - 4});
}

} // namespace inkaroo::cast
