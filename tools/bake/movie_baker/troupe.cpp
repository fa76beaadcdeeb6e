/*
 * Draws a figure by its name, which is tried as a rig first, then split at the slash for a part of
 * a character, and otherwise taken as a picture. Characters and drawings are loaded at first use.
 * A picture is rendered once for each density it is needed at, and later draws only paint that
 * texture.
 */
#include "movie_baker/troupe.h"

namespace inkaroo::movie {
namespace {

constexpr double largestTexture = 1600;

// What comes before the mark and what comes after it, which is nothing without one.
std::pair<std::string, std::string> splitAt(char mark, const std::string& figure) {
    const std::size_t at = figure.find(mark);
    return {figure.substr(0, at), at == std::string::npos ? "" : figure.substr(at + 1)};
}

} // namespace

Rect Troupe::bounds(const std::string& figure) {
    if (const Rig* rig = findRig(figure)) return Rect::around({}, Vec2{2, 2} * rig->reach);
    const auto [character, part] = splitAt('/', figure);
    return part.empty() ? Rect::around({}, drawingOf(figure).size()) : partsOf(character).bounds(part);
}

void Troupe::draw(cairo_t* cr, const std::string& figure, const Direction& direction) {
    if (const Rig* rig = findRig(figure)) return rig->draw(cr, partsOf(figure), direction);
    const auto [character, part] = splitAt('/', figure);
    if (part.empty())
        drawPicture(cr, figure);
    else
        partsOf(character).draw(cr, part);
}

art::Parts& Troupe::partsOf(const std::string& character) {
    // Asking first spares the sources another lookup, as the arguments of try_emplace are
    // evaluated even for a known name.
    if (!characters.contains(character)) characters.try_emplace(character, sources.character(character));
    return characters.at(character);
}

const art::Drawing& Troupe::drawingOf(const std::string& figure) {
    // The cache goes by the full name, but only what precedes the mark names the file.
    if (!drawings.contains(figure)) drawings.try_emplace(figure, sources.drawing(splitAt('#', figure).first));
    return drawings.at(figure);
}

void Troupe::drawPicture(cairo_t* cr, const std::string& figure) {
    const art::Drawing& drawing = drawingOf(figure);
    const Vec2 size = drawing.size();
    // A drawing of 640 by 960 gets at most ceil(1600 / 960) = 2, so a texture of up to 1280 by
    // 1920. Densities are whole numbers, so the key holds them exactly.
    const int mostDensity = static_cast<int>(std::ceil(largestTexture / std::max(size.x, size.y)));
    const double density = std::min(art::densityFor(cr), mostDensity);
    const auto [entry, isNew] = textures.try_emplace({figure, static_cast<int>(density)}, size * density);
    const art::Canvas& texture = entry->second;
    if (isNew) {
        cairo_scale(texture.context(), density, density);
        const std::string element = splitAt('#', figure).second;
        if (element.empty())
            drawing.draw(texture.context());
        else
            drawing.draw(texture.context(), element);
    }
    const art::Posed centred(cr, {.at = -size / 2, .scale = {1 / density, 1 / density}});
    cairo_set_source_surface(cr, texture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
}

} // namespace inkaroo::movie
