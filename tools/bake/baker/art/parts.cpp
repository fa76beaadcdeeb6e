/*
 * Draws the parts of a character from textures instead of straight from the SVG. A part is
 * measured once, relative to its pivot, then rendered upright once for each density asked for, and
 * the pose is applied to that cached picture. Every path goes through layout, which needs both the
 * part and its pivot dot in the drawing.
 */
#include "art/parts.h"

namespace inkaroo::art {
namespace {

Rect withMargin(const Rect& area) {
    // Leaves at least two clear units on each side. An area from 3.7, 4.1 wide, ends at 7.8; the
    // result runs from 1 to 11.
    return {std::floor(area.x) - 2, std::floor(area.y) - 2, std::ceil(area.width) + 5, std::ceil(area.height) + 5};
}

} // namespace

Rect Parts::bounds(const std::string& name) {
    return layout(name).bounds;
}

void Parts::draw(cairo_t* cr, const std::string& name, const Pose& pose) {
    const Posed posed(cr, pose);
    const Rect area = withMargin(bounds(name));
    // Read once the pose is in force, since its scale decides how many texels are needed.
    const int density = densityFor(cr);
    cairo_translate(cr, area.x, area.y);
    // The texture has `density` texels to a unit, so it is shrunk by as much.
    cairo_scale(cr, 1.0 / density, 1.0 / density);
    cairo_set_source_surface(cr, texture(name, area, density).surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
}

void Parts::draw(cairo_t* cr, const std::string& name, const Pose& pose, const Warp& warp) {
    const Posed posed(cr, pose);
    const Rect area = withMargin(bounds(name));
    paintWarped(cr, texture(name, area, densityFor(cr)).surface(), area, warp);
}

void Parts::drawFilled(cairo_t* cr, const std::string& name, const std::function<void()>& paint) {
    const Posed restore(cr);
    confine(cr, withMargin(bounds(name)));
    cairo_push_group(cr);
    draw(cr, name);
    cairo_push_group(cr);
    paint();
    cairo_pop_group_to_source(cr);
    // ATOP keeps the alpha of the part beneath, which cuts the painting to its shape. Popping the
    // outer group brings the former operator back for the last paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

const Parts::Layout& Parts::layout(const std::string& name) {
    if (const auto known = layouts.find(name); known != layouts.end()) return known->second;
    const Vec2 pivot = drawing.bounds(name + "-pivot").centre();
    const Rect ink = drawing.bounds(name);
    return layouts[name] = {pivot, {ink.x - pivot.x, ink.y - pivot.y, ink.width, ink.height}};
}

// Parts are posed as textures because librsvg misjudges translucent groups under a turn or a mirror.
const Canvas& Parts::texture(const std::string& name, const Rect& area, int density) {
    const double scale = density;
    // The area is not in the key: it follows from the name. The canvas is made only when the key
    // is new.
    const auto [entry, isNew] = textures.try_emplace({name, density}, area.size() * scale);
    if (isNew) {
        cairo_t* cr = entry->second.context();
        // Puts the area's corner at the texture's origin. With the pivot at 50, area.x at -12 and
        // density 2 the shift is -76, so page position 38 falls on texel 0.
        const Posed posed(cr, {.at = -(layout(name).pivot + Vec2{area.x, area.y}) * scale, .scale = {scale, scale}});
        drawing.draw(cr, name);
    }
    return entry->second;
}

} // namespace inkaroo::art
