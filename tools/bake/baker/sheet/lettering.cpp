#include "sheet/lettering.h"

#include "art/canvas.h"

#include <algorithm>
#include <cctype>

namespace inkaroo::baker {
namespace {

// The cells' widths are not the typeface's, and a bold glyph squeezed into one would lose its weight. So the regular
// glyph is squeezed, and then traced with an oval pen that brings its strokes up to the weight that all share.

constexpr double designSize = 200;
// An upright and a level stroke of the regular face, as a share of its capitals' height.
constexpr Vec2 regularStroke{0.165, 0.125};
// Leaning glyphs leave wedges between their cells, so most of the slant is taken out.
constexpr double uprighting = 0.09;
constexpr double greatestWidening = 1.25;
constexpr double finestPen = 1;
// Keeps a neighbouring cell from bleeding in when the sheet is scaled.
constexpr double margin = 1.5;

struct Measures {
    // The ink stays inside a box of this size about the origin.
    Vec2 room;
    double capitalHeight = 0;
    double baseline = 0;
    // The width of an upright stroke and the height of a level one.
    Vec2 stroke;
    double outline = 0;
};

Measures measuresOf(Lettering style, Vec2 cell) {
    // The two rows of letters differ by a pixel in height, and must not differ in size.
    if (style == Lettering::plain)
        return {.room = cell - Vec2{margin, margin} * 2, .capitalHeight = 48, .baseline = 22, .stroke = {11.2, 8.8}};
    constexpr double outline = 2.8;
    const Vec2 room = cell - Vec2{outline + margin, outline + margin} * 2;
    return {room, room.y, room.y / 2, Vec2{0.215, 0.175} * room.y, outline};
}

void traceGlyph(cairo_t* cr, char character) {
    const art::Posed restore(cr);
    const cairo_matrix_t upright{.xx = 1, .yx = 0, .xy = uprighting, .yy = 1, .x0 = 0, .y0 = 0};
    cairo_transform(cr, &upright);
    cairo_select_font_face(cr, "Lemonada", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, designSize);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, std::string{character}.c_str());
}

// At the design size, from the start of its baseline.
Rect inkOf(cairo_t* cr, char character) {
    Vec2 least;
    Vec2 most;
    traceGlyph(cr, character);
    cairo_path_extents(cr, &least.x, &least.y, &most.x, &most.y);
    cairo_new_path(cr);
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

// Leaves the fitted glyph as the path, and gives the size of the pen that it needs.
Vec2 fitGlyph(cairo_t* cr, char character, const Measures& measures) {
    const Rect ink = inkOf(cr, character);
    const double designHeight = inkOf(cr, 'H').height;
    const Vec2 designStroke = regularStroke * designHeight;
    // The percent sign has four upright strokes to find room for.
    const Vec2 stroke = measures.stroke * (character == '%' ? 0.55 : 1);
    const double natural = (measures.capitalHeight - stroke.y) / (designHeight - designStroke.y);

    // The face's figures rise and sink like small letters; ours are as tall as capitals.
    const bool tall = std::isdigit(character) || character == '%';
    const double capitalTop = measures.baseline - measures.capitalHeight;
    const double penHeight = std::max(finestPen, stroke.y - natural * designStroke.y);
    const double top = tall ? capitalTop : std::max(capitalTop - 1, measures.baseline + ink.y * natural - penHeight);
    const double bottom =
        tall ? measures.baseline : std::min(measures.room.y / 2, measures.baseline + ink.bottom() * natural);

    Vec2 scale{natural * greatestWidening, (bottom - top - penHeight) / ink.height};
    if (ink.width > designStroke.x)
        scale.x = std::min(scale.x, (measures.room.x - stroke.x) / (ink.width - designStroke.x));
    const Vec2 pen{std::max(finestPen, stroke.x - scale.x * designStroke.x), penHeight};

    const art::Posed fitted(cr, {.at = {0, (top + bottom) / 2}, .scale = scale});
    cairo_translate(cr, -ink.centre().x, -ink.centre().y);
    traceGlyph(cr, character);
    return pen;
}

// Fills the path, grown all round by an oval pen.
void paintGlyph(cairo_t* cr, Vec2 pen) {
    const art::Posed oval(cr, {.scale = pen});
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill_preserve(cr);
}

void useGold(cairo_t* cr, double height) {
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, -height / 2, 0, height / 2);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.97, 0.72);
    cairo_pattern_add_color_stop_rgb(gold, 0.55, 1, 0.81, 0.22);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.93, 0.58, 0.09);
    cairo_set_source(cr, gold);
    cairo_pattern_destroy(gold);
}

} // namespace

void drawCharacter(cairo_t* cr, char character, Vec2 cell, Lettering style) {
    const Measures measures = measuresOf(style, cell);
    const Vec2 pen = fitGlyph(cr, static_cast<char>(std::toupper(character)), measures);
    if (measures.outline > 0) {
        cairo_set_source_rgb(cr, 0x2b / 255.0, 0x16 / 255.0, 0x40 / 255.0);
        paintGlyph(cr, pen + Vec2{measures.outline, measures.outline} * 2);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    if (style == Lettering::gold) useGold(cr, measures.room.y);
    paintGlyph(cr, pen);
    cairo_new_path(cr);
}

} // namespace inkaroo::baker
