#pragma once

#include <SDL_rect.h>
#include <SDL_surface.h>

#include <optional>

namespace inkaroo {

// The largest upright rectangle of a blending picture's texels that are all wholly opaque, where it is large enough
// that what it hides is worth leaving undrawn; none otherwise.
std::optional<SDL_Rect> largestOpaqueTexels(const SDL_Surface& pixels);

} // namespace inkaroo
