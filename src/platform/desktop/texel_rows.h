#pragma once

#include <SDL_render.h>
#include <SDL_surface.h>

#include <cstddef>
#include <vector>

namespace inkaroo {

// The renderer's format for a decoded picture's texture: its own where the renderer takes it. It takes no texels of
// three bytes, which an opaque picture keeps until it is sent.
Uint32 textureFormatFor(const SDL_Surface& pixels);

// Sends rows of a decoded picture to its texture. Texels of three bytes are widened on the way, a few rows at a time
// through `scratch`, so that the whole picture is never held in both sizes.
void sendRows(SDL_Texture& texture, const SDL_Surface& pixels, int from, int rows, std::vector<std::byte>& scratch);

// Gives the memory of those rows back to the system, so that a large picture is not held twice, once decoded and once
// in the renderer, while it is sent a band at a time. Nothing may read them after.
void releaseRows(const SDL_Surface& pixels, int from, int rows);

} // namespace inkaroo
