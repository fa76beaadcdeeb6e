#pragma once

#include "art/parts.h"

#include <string_view>

namespace inkaroo::movie {

// What a character is asked to do in one frame.
struct Direction {
    // Empty for its plain self.
    std::string_view act;
    // Seconds since the act began, and a clock that runs on through changes of act.
    double since = 0;
    double clock = 0;
    Vec2 look;
    // Its sideways speed a moment ago, which loose parts still follow.
    double drift = 0;
};

// A character of the game that can act, drawn from the file of its name. `draw` throws at an act it does not have.
struct Rig {
    std::string_view name;
    // Nothing is drawn farther than this from its origin.
    double reach;
    void (*draw)(cairo_t* cr, art::Parts& parts, const Direction& direction);
};

const Rig* findRig(std::string_view name);

} // namespace inkaroo::movie
