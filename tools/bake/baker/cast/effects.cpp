/*
 * Draws bursts of smoke and gas from parts, and computes two fields of white light pixel by pixel.
 * The bursts derive every puff from its index and the progress, so a frame can be drawn alone and
 * comes out the same each time. The lights hand paintLight a brightness function, which it samples
 * over the whole box.
 */
#include "cast/effects.h"

#include <cstdint>

namespace inkaroo::cast {
namespace {

// Evenly spread values from 0 to 1 that look random.
double scatter(double index) {
    // Indices 0, 1 and 2 give 0, 0.618 and 0.236. A negative index would give a negative value,
    // since fmod keeps the sign.
    return std::fmod(index * std::numbers::phi, 1.0);
}

double bell(double x) {
    return std::exp(-x * x);
}

// `brightness` is asked for points from (0, 0) at the top left to (1, 1) at the bottom right.
void paintLight(cairo_t* cr, Vec2 size, const std::function<double(Vec2)>& brightness) {
    const art::Canvas light(size * 2);
    cairo_surface_t* surface = light.surface();
    // Cairo must finish its own drawing before the pixels are written directly, and be told of the
    // change afterwards.
    cairo_surface_flush(surface);
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // The multiplication copies one byte into all four channels, which is white premultiplied by
    // its alpha: 128 becomes 0x80808080. The pointer runs on from row to row, so the rows must
    // have no padding. Brightness above 1 is clamped, or it would spill into the next channel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *pixel++ =
                0x01010101u * static_cast<std::uint32_t>(
                                  255 * std::clamp(brightness({(x + 0.5) / width, (y + 0.5) / height}), 0.0, 1.0));
    cairo_surface_mark_dirty(surface);
    const Posed box(cr, {.at = size / -2, .scale = evenly(0.5)});
    cairo_set_source_surface(cr, surface, 0, 0);
    // Padding repeats the border pixels, so the box's edges do not blend with transparency when
    // scaled.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
}

// Bright along the borders between cells whose centres circle their places on a grid.
double causticNet(Vec2 point, double phase) {
    double nearest = 9;
    double second = 9;
    for (double down : {-1, 0, 1}) {
        for (double across : {-1, 0, 1}) {
            const double row = std::floor(point.y) + down;
            const double column = std::floor(point.x) + across;
            // The 40 keeps the seed positive where the column is -1, as scatter needs: in row 0 it
            // gives 37 instead of -3.
            const double seed = 40 + column * 3 + row * row * 7 + column * row;
            // About half of the centres circle the other way. A whole phase is a whole turn, so
            // the net closes its loop.
            const double turn = (scatter(seed * 5) < 0.5 ? phase : -phase) + scatter(seed);
            const double distance = getDist(Vec2{column + 0.5, row + 0.5} + polar(360 * turn, 0.3) - point);
            // `second` must be updated before `nearest`. With 0.4 and 0.9 so far, a distance of
            // 0.3 moves 0.4 into second place and then takes the first.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    // On a border both distances are equal and bell gives 1. The last factor brightens places far
    // from any centre, such as where borders meet.
    return bell((second - nearest) / 0.2) * (0.35 + nearest);
}

} // namespace

void drawExplosion(cairo_t* cr, Parts& parts, double progress) {
    constexpr int puffs = 9;
    // Fast at first, then slowing: halfway through, the cloud has covered 82 percent of its way.
    const double blown = 1 - std::pow(1 - progress, 2.5);
    for (int puff = 0; puff < puffs; ++puff) {
        const Vec2 out = polar(puff * 360.0 / puffs + 20 * scatter(puff));
        const double size = (0.7 + 0.4 * scatter(puff + 3)) * keyed(progress * 5, {0.5, 1.2, 1.2, 1, 0.7, 0.3});
        const Pose pose = {.at = {out.x * (8 + 32 * blown), out.y * (6 + 25 * blown) - 3 * progress},
                           .turn = 40 * progress,
                           .scale = evenly(size)};
        parts.draw(cr, "smoke", pose);
        if (progress < 0.7) parts.draw(cr, "fire", {pose.at, pose.turn, pose.scale, ramp(progress, 0.75, 0.3)});
    }
    if (progress < 0.5)
        parts.draw(cr, "flash", {.turn = 50 * progress, .scale = evenly(keyed(progress * 7, {0.7, 1, 0.8, 0.35}))});
    for (int ember = 0; ember < puffs && progress > 0.1; ++ember) {
        const Vec2 out = polar(ember * 360.0 / puffs + 25, 0.75 + 0.25 * scatter(ember));
        parts.draw(
            cr, "ember",
            {.at = {out.x * 58 * blown, out.y * 50 * blown}, .turn = 90 * progress, .scale = evenly(1.3 - progress)});
    }
}

void drawBurp(cairo_t* cr, Parts& parts, double progress) {
    constexpr int puffs = 9;
    for (int puff = 0; puff < puffs; ++puff) {
        // Puffs start one after another and each lives for 0.68 of the progress. The first is gone
        // at 0.66, while the last starts near 0.34 and is still faintly there at the end.
        const double age = (progress + 0.02 - 0.4 * puff / puffs) / 0.68;
        if (age <= 0 || age >= 1) continue;
        const double drift = 1 - std::pow(1 - age, 3);
        const Vec2 at = {24 - (14 + 26 * scatter(puff)) * drift + 3 * wave(age + scatter(puff + 2)),
                         40 - 70 * std::pow(age, 1.4)};
        const double size = (0.3 + 0.9 * drift) * (0.75 + 0.3 * scatter(puff + 5));
        parts.draw(cr, puff % 3 == 1 ? "gas-bubble" : "gas",
                   {.at = at, .turn = 40 * age, .scale = evenly(size), .alpha = ramp(age, 1.05, 0.45)});
    }
}

void drawReflection(cairo_t* cr, Vec2 size, double phase) {
    paintLight(cr, size, [&](Vec2 point) {
        // The cells grow with depth, like a surface seen from below.
        const Vec2 onSurface = {(point.x - 0.5) * (7 - 2.5 * point.y) + 4 + 0.14 * wave(point.y * 2 + phase),
                                5 * std::pow(point.y + 0.05, 0.7) + 0.14 * wave(point.x * 4 - phase)};
        // The first row stays clear: stretched, it would bleed into the faded foot of the frame above it.
        return ramp(point.y, 0.024, 0.1) * (0.1 + 0.46 * causticNet(onSurface, phase)) *
               std::pow(ramp(point.y, 0.97, -0.15), 1.5);
    });
}

void drawCursorBeam(cairo_t* cr, Vec2 size, double phase) {
    paintLight(cr, size, [&](Vec2 point) {
        const double out = 1 - point.y;
        const double across = std::abs(point.x - 0.5) * 2;
        // Three pulses fit in the height, and they run down toward the foot as the phase grows.
        const double pulse = 0.5 + 0.5 * wave(3 * out + phase);
        const double core = bell(across / (0.1 + 0.05 * pulse));
        const double halo = 0.45 * pulse * bell(across / (0.12 + 0.5 * std::min(out, 0.5)));
        // The ramps bring the light to nothing before both ends and the sides, so the box never
        // shows as an edge.
        return (core + halo) * ramp(out, 0.97, 0.05) * ramp(out, 0.01, 0.07) * ramp(across, 0.88, 0.6);
    });
}

} // namespace inkaroo::cast
