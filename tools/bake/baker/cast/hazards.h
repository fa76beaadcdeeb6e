#pragma once

#include "cast/rig.h"

// The creatures that stand between the hero and the fish. Each is drawn from the file of its own name.
namespace inkaroo::cast {

// In the order of the sheet's frames.
enum class BossFace { balloon, ouch, grin, normal };
enum class CannonAct { idle, holding, spitting, spent };

// The soft face points right.
void drawBoss(cairo_t* cr, Parts& parts, BossFace face, double phase = 0);

// The mouth points right. The open eye is a sprite of its own, which covers the shut one.
void drawCannon(cairo_t* cr, Parts& parts, CannonAct act);

// The bell points up. At rest its eyes are sprites of their own.
void drawJellyfish(cairo_t* cr, Parts& parts, double phase);
// A positive dent presses the bell in, a negative one throws it out.
void drawBouncedJellyfish(cairo_t* cr, Parts& parts, double dent);

// Walks right along y 15: it arches during the first half of a phase and reaches out during the second.
void drawWorm(cairo_t* cr, Parts& parts, double phase);

} // namespace inkaroo::cast
