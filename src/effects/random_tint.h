#pragma once

#include "engine/colour.h"
#include "engine/random.h"

namespace inkaroo {

// Each channel is a whole number above the base, so a high base gives pastels.
inline Colour randomTint(Random& random, int base) {
    const auto channel = [&] { return static_cast<double>(random.integer(base + 1, 255)); };
    return {channel(), channel(), channel()};
}

} // namespace inkaroo
