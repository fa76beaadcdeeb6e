#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace inkaroo::art {

// Straight, not premultiplied, as PNG keeps it.
struct Rgba {
    std::uint8_t red, green, blue, alpha;
};

// A PNG that unpacks about as fast as it can be read: unfiltered and uncompressed, and without an alpha channel when
// every pixel is opaque. For the backdrops, which are decoded while the game runs. Throws when it cannot write.
void saveRawPng(const std::filesystem::path& file, std::span<const Rgba> pixels, int width, int height);

} // namespace inkaroo::art
