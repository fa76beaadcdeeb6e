#pragma once

#include "engine/geometry.h"

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace inkaroo::art {

// A transparent picture and the Cairo context that draws on it, in units of `density` pixels each.
class Canvas {
public:
    explicit Canvas(Vec2 size, int density = 1);

    cairo_t* context() const { return drawing.get(); }
    int density() const { return pixelsPerUnit; }
    cairo_surface_t* surface() const { return cairo_get_target(drawing.get()); }

    // Writes a JPEG when the name ends in .jpg, else a PNG. Throws when it cannot.
    void save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> drawing;
    int pixelsPerUnit;
};

// Where a thing stands: scaled, then turned, then moved.
struct Pose {
    Vec2 at;
    double turn = 0;
    Vec2 scale = {1, 1};
    double alpha = 1;
};

// Whatever is drawn while this lives is drawn in the pose, and clips end with it.
class Posed {
public:
    explicit Posed(cairo_t* context, const Pose& pose = {});
    Posed(const Posed&) = delete;
    Posed& operator=(const Posed&) = delete;
    ~Posed();

private:
    cairo_t* cr;
    double alpha;
};

// Clips to the whole pixels about the area. Groups are only as large as the clip, so this makes them cheap.
void confine(cairo_t* cr, const Rect& area);

// Texels for each unit, so that a texture is a little sharper than the picture it is drawn on.
int densityFor(cairo_t* cr);

} // namespace inkaroo::art
