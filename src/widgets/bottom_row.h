#pragma once

#include "engine/engine.h"
#include "frame/constants.h"
#include "util/row_fit.h"

namespace inkaroo {

// The row along the bottom of the screen: a button in each corner under its guard bubble, and between them, in a
// level, the hint button and the moves counter. It comes in or shrinks as one on every screen, so that a button keeps
// its size from the map into a level, and beside whatever else stands in the row.
namespace bottom_row {

inline constexpr double y = 905;
inline constexpr double hintX = 190;
inline constexpr double movesX = screenHalfW - 21;

enum Place : std::size_t { leftCorner, hint, moves, rightCorner };

RowFit fit(const Engine& engine);

} // namespace bottom_row

} // namespace inkaroo
