#pragma once

#include "engine/charset.h"
#include "engine/node.h"

#include <vector>

namespace inkaroo {

enum class Flow { left, centre, right };

struct TextStyle {
    // The `anchor` of the block of lines that lies on the text's position.
    Vec2 origin = anchor::topLeft;
    Flow flow = Flow::left;
    double charSpacing = 0;
    double lineSpacing = 0;
    // 0 never wraps.
    double wrapWidth = 0;
};

struct TextLayout {
    struct Glyph {
        char character = ' ';
        Vec2 centre;
    };

    std::vector<Glyph> glyphs;
    Rect block;
};

// "|" starts a new line; a line that grows too wide breaks at its last blank or after its last "-".
TextLayout layOut(std::string_view text, const Charset& charset, const TextStyle& style);

} // namespace inkaroo
