#pragma once

#include "engine/geometry.h"

#include <cairo.h>

#include <functional>

namespace inkaroo::art {

// Moves every point of a part to where it is drawn.
using Warp = std::function<Vec2(Vec2)>;

// Bends a part that hangs straight down from its pivot. `heading` gives the limb's direction, in degrees clockwise
// from straight down, from its root (0) to its tip (1), which lies `length` below the pivot.
Warp bend(double length, const std::function<double(double)>& heading, double stretch = 1);

// Paints a texture that shows `area` through the warp.
void paintWarped(cairo_t* cr, cairo_surface_t* texture, const Rect& area, const Warp& warp);

} // namespace inkaroo::art
