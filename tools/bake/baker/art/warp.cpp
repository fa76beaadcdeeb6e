/*
 * Deforms a flat texture by cutting it into small triangles and moving their corners. bend turns a
 * limb's heading into a Warp, and paintWarped sends the corners of a grid through whatever Warp it
 * is given. Inside a triangle the texture is mapped linearly, so a curve shows only as finely as
 * the grid.
 */
#include "art/warp.h"

#include "art/canvas.h"

#include <algorithm>
#include <array>
#include <vector>

namespace inkaroo::art {
namespace {

constexpr double meshStep = 3;
constexpr int spineJoints = 64;

using Triangle = std::array<Vec2, 3>;

cairo_matrix_t fromUnitTriangle(const Triangle& corners) {
    const Vec2 u = corners[1] - corners[0];
    const Vec2 v = corners[2] - corners[0];
    return {u.x, u.y, v.x, v.y, corners[0].x, corners[0].y};
}

// The inverse leads from the page to a unit triangle and the product goes on to the texture, the
// direction a cairo pattern matrix needs, so the factors cannot be swapped. A triangle pressed
// almost flat has no usable inverse and is left out first.
void paintTriangle(cairo_t* cr, const Triangle& texels, const Triangle& corners) {
    cairo_matrix_t toTexture = fromUnitTriangle(corners);
    if (std::abs(toTexture.xx * toTexture.yy - toTexture.xy * toTexture.yx) < 0.05) return;
    cairo_matrix_invert(&toTexture);
    const cairo_matrix_t unitToTexture = fromUnitTriangle(texels);
    cairo_matrix_multiply(&toTexture, &toTexture, &unitToTexture);
    cairo_pattern_set_matrix(cairo_get_source(cr), &toTexture);
    for (Vec2 corner : corners) cairo_line_to(cr, corner.x, corner.y);
    cairo_fill(cr);
}

} // namespace

Warp bend(double length, const std::function<double(double)>& heading, double stretch) {
    std::vector<Vec2> spine = {{}};
    for (int joint = 0; joint < spineJoints; ++joint)
        spine.push_back(spine.back() +
                        polar(90 + heading((joint + 0.5) / spineJoints), length * stretch / spineJoints));
    // The capture copies `heading`, but anything that function itself refers to must outlive the
    // Warp.
    return [=](Vec2 point) {
        const double along = std::clamp(point.y / length, 0.0, 1.0);
        // At the tip `along` is 1 and would pick joint 64, whose far end lies past the spine's 65
        // points.
        const int joint = std::min(static_cast<int>(along * spineJoints), spineJoints - 1);
        const Vec2 centre = spine[joint] + (spine[joint + 1] - spine[joint]) * (along * spineJoints - joint);
        const double angle = heading(along);
        // Points above the root or below the tip run on straight, at their unstretched distance.
        return centre + polar(angle, point.x) + polar(angle + 90, point.y - along * length);
    };
}

void paintWarped(cairo_t* cr, cairo_surface_t* texture, const Rect& area, const Warp& warp) {
    const Posed restore(cr);
    // Smoothed triangles would show seams. The part's own edge is smooth in the texture.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_surface(cr, texture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Rounding up makes cells fit the area exactly: a width of 10 gives 4 columns of 2.5.
    const int columns = static_cast<int>(std::ceil(area.width / meshStep));
    const int rows = static_cast<int>(std::ceil(area.height / meshStep));
    const auto texel = [&](Vec2 node) {
        return Vec2{node.x / columns * cairo_image_surface_get_width(texture),
                    node.y / rows * cairo_image_surface_get_height(texture)};
    };
    const auto corner = [&](Vec2 node) {
        return warp({area.x + node.x / columns * area.width, area.y + node.y / rows * area.height});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 first = {static_cast<double>(column), static_cast<double>(row)};
            const Vec2 opposite = first + Vec2{1, 1};
            for (Vec2 third : {first + Vec2{1, 0}, first + Vec2{0, 1}})
                paintTriangle(cr, {texel(first), texel(third), texel(opposite)},
                              {corner(first), corner(third), corner(opposite)});
        }
    }
}

} // namespace inkaroo::art
