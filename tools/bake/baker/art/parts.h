#pragma once

#include "art/canvas.h"
#include "art/drawing.h"
#include "art/warp.h"

#include <map>
#include <string>
#include <utility>

namespace inkaroo::art {

// A character's drawing: one group for each part, and for each part NAME a dot NAME-pivot about which it is posed.
// It caches what it has drawn, so each thread needs its own.
class Parts {
public:
    explicit Parts(const std::filesystem::path& file) : drawing(file) {}

    // Relative to the part's pivot.
    Rect bounds(const std::string& name);

    void draw(cairo_t* cr, const std::string& name, const Pose& pose = {});
    void draw(cairo_t* cr, const std::string& name, const Pose& pose, const Warp& warp);
    // Draws the part, and on it whatever `paint` draws, cut to the part's shape.
    void drawFilled(cairo_t* cr, const std::string& name, const std::function<void()>& paint);

private:
    struct Layout {
        Vec2 pivot;
        Rect bounds;
    };

    const Layout& layout(const std::string& name);
    const Canvas& texture(const std::string& name, const Rect& area, int density);

    Drawing drawing;
    std::map<std::string, Layout> layouts;
    std::map<std::pair<std::string, int>, Canvas> textures;
};

} // namespace inkaroo::art
