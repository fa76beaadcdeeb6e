#pragma once

#include "art/parts.h"
#include "engine/sheet.h"

#include <functional>
#include <string>
#include <vector>

namespace inkaroo::baker {

// One frame to draw, about the origin.
struct Cell {
    cairo_t* cr;
    art::Parts& parts;
    // From 0.
    int index;
    Vec2 size;

    // For a sequence of `count` frames from `first` on: a loop stops one step short of 1, a single run ends on it.
    double phase(int count, int first = 0) const { return static_cast<double>(index - first) / count; }
    double progress(int count, int first = 0) const { return phase(count - 1, first); }
};

struct Recipe {
    Sheet sheet;
    // The drawing in assets/characters, without ".svg".
    std::string character;
    std::function<void(const Cell&)> draw;
};

// Several recipes may fill one picture.
std::vector<Recipe> recipes();

} // namespace inkaroo::baker
