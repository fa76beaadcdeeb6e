#pragma once

#include "engine/engine.h"

#include <span>

namespace inkaroo {

// A picture of a row as it lies on the 2:3 screen: the x that stays put as it widens, and how far its edges reach
// from there.
struct RowPicture {
    double fixedX = 0;
    double left = 0;
    double right = 0;
};

// The share of its size at which a row laid out across the 2:3 screen goes on this one, its pictures kept in
// proportion: whole where they still lie apart and on the screen, and else shrunk as a whole to its look on 2:3, as
// the HUD's row is.
double rowFit(const Engine& engine, std::span<const RowPicture> row);

} // namespace inkaroo
