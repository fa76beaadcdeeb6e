/*
 * A Canvas owns a Cairo context over an image surface, and save turns its premultiplied pixels
 * into straight ones, bleeds colour into the invisible ones and writes a PNG or JPEG. Posed
 * brackets drawing on any context between its constructor and destructor, so nested ones must end
 * in reverse order. The two free functions read the current matrix, and so must be called after
 * the pose is set.
 */
#include "art/canvas.h"

#include "art/glib.h"
#include "art/png_file.h"
#include "engine/canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace inkaroo::art {
namespace {

Rgba unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Nothing can be recovered from a fully transparent pixel, and the division below needs a
    // nonzero alpha.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half the alpha is added to round to the nearest: a channel of 64 at alpha 128 gives (64
        // * 255 + 64) / 128 = 128. The cap holds the result within a byte.
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Filtering mixes in the colour of invisible pixels. Left black, they would give light shapes a dark fringe.
void bleedEdges(std::vector<Rgba>& pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba& pixel = pixels[y * width + x];
            if (pixel.alpha > 0) continue;
            // The pixel carries its best neighbour's alpha while the search runs, so the most
            // opaque neighbour wins, and the first one met on a tie.
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX)
                    if (const Rgba near = pixels[nearY * width + nearX]; near.alpha > pixel.alpha) pixel = near;
            // Back to zero before the next pixel is looked at. Otherwise this one would serve as a
            // source and the colour would spread beyond one pixel.
            pixel.alpha = 0;
        }
    }
}

// Whole units, so that a picture at two pixels a unit is exactly twice as large as at one.
cairo_t* newContext(Vec2 size, int density) {
    // The rounding comes before the density: 10.2 units at density 2 give 11 * 2 = 22 pixels, not
    // 21.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.x)) * density,
                                   static_cast<int>(std::ceil(size.y)) * density);
    cairo_t* context = cairo_create(surface);
    // Drops only this function's reference; the context keeps the surface alive.
    cairo_surface_destroy(surface);
    cairo_scale(context, density, density);
    return context;
}

} // namespace

Canvas::Canvas(Vec2 size, int density) : drawing(newContext(size, density), cairo_destroy), pixelsPerUnit(density) {}

void Canvas::save(const std::filesystem::path& file) const {
    // A Cairo context keeps its first error, so this one check answers for everything drawn on it
    // before.
    if (const cairo_status_t status = cairo_status(context()))
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
    // Cairo may hold back drawing until the flush, so it must come before the pixels are read.
    cairo_surface_flush(surface());
    const int width = cairo_image_surface_get_width(surface());
    const int height = cairo_image_surface_get_height(surface());
    // An ARGB32 row is exactly four bytes a pixel with no padding, so the picture can be read as
    // one run.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
    std::vector<Rgba> pixels(static_cast<std::size_t>(width) * height);
    std::transform(argb, argb + pixels.size(), pixels.begin(), unpremultiply);
    bleedEdges(pixels, width, height);
    if (file.extension() != ".jpg") {
        // An opaque backdrop need not blend with what lies beneath it.
        const bool backdrop = isBackdrop(Vec2{static_cast<double>(width), static_cast<double>(height)} / pixelsPerUnit);
        savePng(file, pixels, width, height, backdrop);
        return;
    }

    // The pixbuf borrows the pixels without copying or freeing them, so the vector has to outlive
    // it.
    const Owned<GdkPixbuf> picture(gdk_pixbuf_new_from_data(&pixels.data()->red, GDK_COLORSPACE_RGB, true, 8, width,
                                                            height, width * static_cast<int>(sizeof(Rgba)), nullptr,
                                                            nullptr));
    GError* error = nullptr;
    gdk_pixbuf_save(picture.get(), file.c_str(), "jpeg", &error, "quality", "92", nullptr);
    throwOn(error, file.string());
}

Posed::Posed(cairo_t* context, const Pose& pose) : cr(context), alpha(pose.alpha) {
    cairo_save(cr);
    // With a group, the drawing is faded once as a whole; shapes that overlap do not show through
    // each other.
    if (alpha < 1) cairo_push_group(cr);
    // A matrix that cannot be inverted would spoil the context for good.
    const auto invertible = [](double scale) { return std::copysign(std::max(std::abs(scale), 0.01), scale); };
    cairo_translate(cr, pose.at.x, pose.at.y);
    cairo_rotate(cr, pose.turn * PIrot);
    cairo_scale(cr, invertible(pose.scale.x), invertible(pose.scale.y));
}

Posed::~Posed() {
    if (alpha < 1) {
        // The group was pushed after the save, so it has to be popped before the restore.
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void confine(cairo_t* cr, const Rect& area) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // Expects no path under way, since that would count towards the extents.
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_identity_matrix(cr);
    double left = 0, top = 0, right = 0, bottom = 0;
    // Cairo keeps the path in device space, so under the identity matrix this gives the upright
    // box about a turned area, in pixels.
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    cairo_new_path(cr);
    // The extra pixel makes up for flooring the start: from 2.7 to 5.2 the clip runs from 2 over 3
    // + 1 pixels to 6. Without it, it would end at 5.
    cairo_rectangle(cr, std::floor(left), std::floor(top), std::ceil(right - left) + 1, std::ceil(bottom - top) + 1);
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
}

int densityFor(cairo_t* cr) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The columns of the matrix give the scale along each axis, and the larger decides. Scale 1
    // gives 1.2, cut to 1, plus 1 = 2; scale 2 gives 3; the result is never below 1.
    return static_cast<int>(1.2 * std::max(getDist({matrix.xx, matrix.yx}), getDist({matrix.xy, matrix.yy}))) + 1;
}

} // namespace inkaroo::art
