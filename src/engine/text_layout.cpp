/*
 * Places the glyphs of a text around its position. The text is first split into lines, the widest
 * line then sets the block's size, and each line is indented within that block. Every step
 * measures with `widthOf`, so wrapping and alignment agree.
 */
#include "engine/text_layout.h"

#include <algorithm>

namespace inkaroo {
namespace {

double widthOf(std::string_view line, const Charset& charset, const TextStyle& style) {
    double width = 0;
    for (const char character : line) width += charset.width(character) + style.charSpacing;
    // Spacing lies only between characters: three of width 10 with a spacing of 2 make 34.
    return line.empty() ? 0 : width - style.charSpacing;
}

std::vector<std::string> breakIntoLines(std::string_view text, const Charset& charset, const TextStyle& style) {
    // Leading bars make no empty lines; a text of nothing but bars leaves one empty line.
    text.remove_prefix(std::min(text.find_first_not_of('|'), text.size()));
    std::vector<std::string> lines(1);
    for (const char character : text) {
        if (character == '|') lines.emplace_back();
        if (character != ' ' && !charset.glyph(character)) continue;

        std::string& line = lines.back();
        line += character;
        if (style.wrapWidth <= 0 || widthOf(line, charset, style) <= style.wrapWidth) continue;
        // Without a gap the line stays too wide until one arrives. At a blank, "ab cd" becomes
        // "ab" and "cd"; at a dash, "ab-cd" becomes "ab-" and "cd".
        const std::size_t gap = line.find_last_of(" -");
        if (gap == std::string::npos) continue;
        std::string rest = line.substr(gap + 1);
        line.resize(line[gap] == '-' ? gap + 1 : gap);
        // This may move the strings in memory, so `line` must not be used after it.
        lines.push_back(std::move(rest));
    }
    return lines;
}

// How much of a line's spare room lies to its left.
double indentShare(Flow flow) {
    switch (flow) {
    case Flow::left: return 0;
    case Flow::centre: return 0.5;
    case Flow::right: return 1;
    }
    return 0;
}

} // namespace

TextLayout layOut(std::string_view text, const Charset& charset, const TextStyle& style) {
    if (text.empty()) return {};
    const auto lines = breakIntoLines(text, charset, style);
    const double linePitch = charset.lineHeight() + style.lineSpacing;
    Vec2 size{0, linePitch * static_cast<double>(lines.size()) - style.lineSpacing};
    for (const auto& line : lines) size.x = std::max(size.x, widthOf(line, charset, style));

    TextLayout layout{.block = {-size.x * style.origin.x, -size.y * style.origin.y, size.x, size.y}};
    // Glyphs are placed by their centres, hence the half line height here and the half width
    // below.
    double y = layout.block.y + charset.lineHeight() / 2;
    for (const auto& line : lines) {
        double x = layout.block.x + (size.x - widthOf(line, charset, style)) * indentShare(style.flow);
        for (const char character : line) {
            const double width = charset.width(character);
            if (character != ' ') layout.glyphs.push_back({character, {x + width / 2, y}});
            x += width + style.charSpacing;
        }
        y += linePitch;
    }
    return layout;
}

} // namespace inkaroo
