#pragma once

#include <cstdint>
#include <vector>

namespace inkaroo {

// A picture in memory, row after row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

} // namespace inkaroo
