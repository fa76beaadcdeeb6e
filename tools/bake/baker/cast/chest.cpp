/*
 * Draws one frame of the chest from an act and its progress. actingAt turns the two into a few
 * numbers, and the drawing functions derive every position, scale and fade from those without
 * keeping state between frames. The order of drawing gives the depth: the treasure lies between
 * the hollow and the front of the box.
 */
#include "cast/chest.h"

#include <array>

namespace inkaroo::cast {
namespace {

constexpr double floorY = 58;
constexpr double rimY = 20;
constexpr double hingeY = 12;
constexpr double openRimY = -36;

// `open` is 0 for shut and 1 for fully open, and may overshoot 1 for a bounce. `shimmer` is the
// phase of the rays and sparkles.
struct Acting {
    double open = 0;
    double squash = 0;
    double rattle = 0;
    // The coins' leap out of the chest, from 0 to 1.
    double leap = 0;
    double shimmer = 0;
};

Acting actingAt(ChestAct act, double progress) {
    switch (act) {
    case ChestAct::opening: {
        // Twelve beats span the thirteen keys of `open`. The coins leave at beat 3.5 and land at
        // beat 12, the end of the act. The shimmer runs from -1 up to 0, near where the glow takes
        // over at 0.02.
        const double beat = progress * 12;
        return {.open = keyed(beat, {0, 0.07, 0, 0.14, 0.75, 1.08, 1.04, 0.9, 0.96, 1.03, 1.02, 0.99, 1}),
                .squash = keyed(beat, {0, 0.02, 0.08, 0.05, -0.05, -0.01, 0.03, 0.02, -0.01, 0}),
                .rattle = 2 * wave(progress * 9) * ramp(beat, 4, 2),
                .leap = std::max(0.0, (beat - 3.5) / 8.5),
                .shimmer = progress - 1};
    }
    case ChestAct::glowing: return {.open = 1 + 0.04 * ramp(progress, 0, 1), .shimmer = progress + 0.02};
    case ChestAct::closing:
        return {.open = keyed(progress * 4, {0.85, 0.5, 0.15, 0, 0}),
                .squash = keyed(progress * 4, {-0.02, -0.03, 0, 0.07, 0})};
    }
    return {};
}

void drawTreasure(cairo_t* cr, Parts& parts, const Acting& acting) {
    // The cap keeps the rays from growing with the lid's overshoot.
    const double shown = std::min(acting.open, 1.0);
    parts.draw(cr, "rays",
               {.at = {0, 12},
                .turn = 9 * acting.shimmer - 4,
                .scale = evenly(shown),
                .alpha = 0.85 + 0.15 * wave(acting.shimmer)});
    parts.draw(cr, "treasure", {.at = {0, rimY + 2}, .scale = {1, ramp(shown, 0, 0.6)}});
}

void drawGlitter(cairo_t* cr, Parts& parts, const Acting& acting) {
    constexpr auto sparkles = std::to_array<Vec2>({{-30, 2}, {24, -14}, {-10, -24}, {38, 8}, {6, 0}, {-40, -20}});
    double phase = acting.shimmer * 1.5;
    for (Vec2 at : sparkles) {
        phase += 0.37;
        const double size = wave(phase) * ramp(acting.open, 0.6, 1);
        if (size > 0.1) parts.draw(cr, "sparkle", {.at = at, .turn = 30 * phase, .scale = evenly(size)});
    }
    if (acting.leap <= 0 || acting.leap >= 1) return;
    for (double coin : {-2, -1, 0, 1, 2}) {
        // The product is a parabola that peaks at 1 halfway through the leap, so the middle coin
        // rises 60 and the outermost 42.
        const double height = (60 - 9 * std::abs(coin)) * 4 * acting.leap * (1 - acting.leap);
        parts.draw(cr, "coin",
                   {.at = {coin * (8 + 14 * acting.leap), 10 - height},
                    .turn = coin * 25,
                    .scale = {0.3 + 0.7 * std::abs(wave(acting.leap + coin * 0.13)), 1},
                    .alpha = ramp(acting.leap, 1, 0.85)});
    }
}

} // namespace

void drawChest(cairo_t* cr, Parts& parts, ChestAct act, double progress) {
    const Acting acting = actingAt(act, progress);
    const Posed standing(cr, {.at = {0, floorY}, .turn = acting.rattle, .scale = squashed(acting.squash)});
    // Moving back by floorY makes the floor the pivot, so squash and rattle leave the chest
    // standing on it.
    cairo_translate(cr, 0, -floorY);
    // The lid tips away from the viewer: its outside shortens as its inside comes into view.
    const double lidY = std::lerp(rimY, openRimY, acting.open);
    const Pose lid = {.at = {0, lidY}, .scale = {1, std::lerp(1, 0.42, acting.open)}};
    // The rim passes the hinge when `open` exceeds 8/56, about 0.14. Before that the inside would
    // get a negative height.
    if (lidY < hingeY)
        parts.draw(cr, "lid-inside", {.at = {0, hingeY}, .scale = {1, (hingeY - lidY) / (hingeY - openRimY)}});
    parts.draw(cr, "hollow", {.at = {0, rimY}});
    // Past half open the lid belongs behind the treasure, until then in front of the box. The two
    // tests must stay complementary, or the lid is drawn twice or not at all.
    if (acting.open > 0.5) parts.draw(cr, "lid", lid);
    if (acting.open > 0) drawTreasure(cr, parts, acting);
    parts.draw(cr, "box", {.at = {0, rimY}});
    if (acting.open <= 0.5) parts.draw(cr, "lid", lid);
    parts.draw(cr, "lid-rim", {.at = lid.at});
    drawGlitter(cr, parts, acting);
}

} // namespace inkaroo::cast
