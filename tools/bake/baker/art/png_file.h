#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace inkaroo::art {

// Straight, not premultiplied, as PNG keeps it.
struct Rgba {
    std::uint8_t red, green, blue, alpha;
};

// A PNG as small as it can be while it still inflates quickly: deflated at the highest level, its rows unfiltered or
// each taken from the row above, whichever packs the picture smaller. With `dropOpaqueAlpha`, a picture whose every
// pixel is opaque has no alpha channel, and the game draws it without blending. Throws when it cannot write.
void savePng(const std::filesystem::path& file, std::span<const Rgba> pixels, int width, int height,
             bool dropOpaqueAlpha);

} // namespace inkaroo::art
