#include "sheet/lettering.h"

#include "art/canvas.h"

#include <algorithm>
#include <cctype>

namespace inkaroo::baker {
namespace {

constexpr double designSize = 200;
constexpr double outline = 3.2;
// A glyph is narrowed as far as its cell demands, but widened only a little.
constexpr double greatestWidening = 1.12;

cairo_text_extents_t measure(cairo_t* cr, const char* text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    return extents;
}

void traceGlyph(cairo_t* cr, char character, Vec2 room, double capitalHeight, double baseline) {
    const art::Posed restore(cr);
    cairo_select_font_face(cr, "Lemonada", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, designSize);
    const char text[] = {static_cast<char>(std::toupper(character)), 0};
    const cairo_text_extents_t glyph = measure(cr, text);
    const double scale = capitalHeight / measure(cr, std::isalpha(character) ? "H" : "8").height;
    // A tail that would leave the cell shortens its glyph, so that the tops stay in line.
    const double top = std::max(-room.y / 2, baseline + glyph.y_bearing * scale);
    const Vec2 fit = {std::min(scale * greatestWidening, room.x / glyph.width),
                      std::min(scale, (room.y / 2 - top) / glyph.height)};
    cairo_translate(cr, 0, top);
    cairo_scale(cr, fit.x, fit.y);
    cairo_move_to(cr, -glyph.x_bearing - glyph.width / 2, -glyph.y_bearing);
    cairo_text_path(cr, text);
}

void fillGold(cairo_t* cr, double height) {
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, -height / 2, 0, height / 2);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.97, 0.72);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 1, 0.81, 0.22);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.93, 0.58, 0.09);
    cairo_set_source(cr, gold);
    cairo_pattern_destroy(gold);
    cairo_fill(cr);
}

} // namespace

void drawCharacter(cairo_t* cr, char character, Vec2 cell, Lettering style) {
    const bool plain = style == Lettering::plain;
    const double margin = plain ? 1.2 : outline + 1;
    const Vec2 room = cell - Vec2{margin, margin} * 2;
    // The two rows of letters differ by a pixel in height, and must not differ in size.
    const double capitalHeight = plain ? 46 : room.y;
    traceGlyph(cr, character, room, capitalHeight, plain ? 21 : room.y / 2);
    if (!plain) {
        cairo_set_source_rgb(cr, 0x2b / 255.0, 0x16 / 255.0, 0x40 / 255.0);
        cairo_set_line_width(cr, 2 * outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style == Lettering::gold) return fillGold(cr, room.y);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

} // namespace inkaroo::baker
