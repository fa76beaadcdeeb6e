#pragma once

#include "art/glib.h"
#include "engine/geometry.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <string>

namespace inkaroo::art {

// An SVG file, at its own width and height. Everything throws, naming the file, when it fails.
class Drawing {
public:
    explicit Drawing(const std::filesystem::path& file);

    Vec2 size() const { return {page.width, page.height}; }
    // What the element covers on the page, strokes included.
    Rect bounds(const std::string& id) const;

    // Applies a CSS style sheet in place of the last one.
    void restyle(const std::string& css);

    void draw(cairo_t* cr) const;
    // Only that element, where it lies on the page.
    void draw(cairo_t* cr, const std::string& id) const;

private:
    std::string name;
    Owned<RsvgHandle> handle;
    RsvgRectangle page{};
};

} // namespace inkaroo::art
