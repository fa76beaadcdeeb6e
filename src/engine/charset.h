#pragma once

#include "engine/canvas.h"
#include "engine/sheet.h"
#include "engine/signal.h"

#include <map>

namespace inkaroo {

// A bitmap font: the n-th of its characters is the n-th frame of its sheet. It must outlive its texts.
class Charset {
public:
    Charset(Pictures& pictures, const Sheet& sheet, std::string_view characters, double spaceWidth);

    // Redraws every text of this charset.
    void setScale(double factor);
    double scale() const { return scaleFactor; }

    // None for a blank, and for a character that it lacks.
    const Rect* glyph(char character) const;
    const PictureRef& picture() const { return sheetPicture; }
    // At the present scale; 0 for a character that it lacks.
    double width(char character) const;
    double lineHeight() const { return tallest * scaleFactor; }

    Signal<> rescaled;

private:
    PictureRef sheetPicture;
    std::map<char, Rect> glyphs;
    double blankWidth;
    double tallest = 0;
    double scaleFactor = 1;
};

} // namespace inkaroo
