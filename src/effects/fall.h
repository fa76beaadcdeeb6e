#pragma once

#include "engine/canvas.h"
#include "engine/node.h"

#include <limits>

namespace inkaroo {

// The motion of everything that is thrown away: a steady speed, an upward kick, and gravity that wears the kick off.
struct Fall {
    Vec2 speed;
    double yExtraSpeed = 0;
    // How far beyond the sides and the bottom of the screen the fall ends.
    Vec2 margin = contentSize / 2;
    double ceiling = -std::numeric_limits<double>::infinity();

    // Moves the image on by one frame, and answers whether the fall is over.
    bool step(Node& image) {
        image.moveBy({speed.x, speed.y + yExtraSpeed});
        yExtraSpeed += 1;
        return image.x < -margin.x || image.x > contentSize.x + margin.x || image.y < ceiling ||
               image.y > contentSize.y + margin.y;
    }
};

} // namespace inkaroo
