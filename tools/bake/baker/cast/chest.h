#pragma once

#include "cast/rig.h"

namespace inkaroo::cast {

enum class ChestAct { opening, glowing, closing };

// The treasure chest, from chest.svg. An opening starts, and a closing ends, on the shut chest.
void drawChest(cairo_t* cr, Parts& parts, ChestAct act, double progress);

} // namespace inkaroo::cast
