/*
 * Maps characters to frames of a sheet and measures them at the current scale; the stored frames
 * stay unscaled, so a change of scale needs no rebuilding here.
 */
#include "engine/charset.h"

namespace inkaroo {

Charset::Charset(Pictures& pictures, const Sheet& sheet, std::string_view characters, double spaceWidth)
    : sheetPicture(pictures.file(sheet.file)), blankWidth(spaceWidth) {
    int number = 0;
    for (const char character : characters) {
        const Rect& frame = sheet.frame(++number);
        // Frame numbers start at 1. A character listed twice keeps its first frame, but the second
        // still uses up a number.
        glyphs.emplace(character, frame);
        tallest = std::max(tallest, frame.height);
    }
}

void Charset::setScale(double factor) {
    // The new factor is stored before the signal goes out, so listeners already measure with it.
    // An equal factor signals nothing.
    if (std::exchange(scaleFactor, factor) != factor) rescaled.emit();
}

const Rect* Charset::glyph(char character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

double Charset::width(char character) const {
    if (character == ' ') return blankWidth * scaleFactor;
    const Rect* frame = glyph(character);
    return frame ? frame->width * scaleFactor : 0;
}

} // namespace inkaroo
