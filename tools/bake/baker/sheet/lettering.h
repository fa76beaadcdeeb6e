#pragma once

#include "engine/geometry.h"

#include <cairo.h>

namespace inkaroo::baker {

// Plain is white without an outline, for the game to tint.
enum class Lettering { plain, white, gold };

// Draws the character, a letter as its capital, into a cell about the origin.
void drawCharacter(cairo_t* cr, char character, Vec2 cell, Lettering style);

} // namespace inkaroo::baker
