/*
 * Writes a PNG with neither filtering nor compression, trading size for speed. The pixels are
 * packed into rows first, without alpha when all of them are opaque, and libpng then writes
 * straight to the open file. An error from libpng arrives as an exception, which frees its
 * structures and is thrown again with the file's name.
 */
#include "art/raw_png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace inkaroo::art {
namespace {

// At level 0 zlib stores the data as it is. Filters serve only to help compression, so they are
// turned off as well.
constexpr int storedOnly = 0;

[[noreturn]] void fail(png_structp /*png*/, png_const_charp message) {
    throw std::runtime_error(message);
}

// The rows as PNG wants them: red, green and blue, and alpha where it is kept.
std::vector<std::uint8_t> packed(std::span<const Rgba> pixels, bool withAlpha) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * (withAlpha ? 4 : 3));
    for (const Rgba& pixel : pixels) {
        bytes.insert(bytes.end(), {pixel.red, pixel.green, pixel.blue});
        if (withAlpha) bytes.push_back(pixel.alpha);
    }
    return bytes;
}

} // namespace

void saveRawPng(const std::filesystem::path& file, std::span<const Rgba> pixels, int width, int height) {
    // Decided by the pixels alone: a single one below 255 keeps the channel for the whole picture.
    const bool withAlpha = std::ranges::any_of(pixels, [](const Rgba& pixel) { return pixel.alpha < 255; });
    const std::vector<std::uint8_t> bytes = packed(pixels, withAlpha);
    // Rows have no padding, so the division is exact. The height must not be zero.
    const std::size_t rowBytes = bytes.size() / static_cast<std::size_t>(height);

    // Closes the file on every way out, after libpng's structures are gone; a null pointer is
    // never passed to fclose.
    const std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    try {
        png_init_io(png, out.get());
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, storedOnly);
        png_write_info(png, info);
        for (int row = 0; row < height; ++row)
            png_write_row(png, bytes.data() + static_cast<std::size_t>(row) * rowBytes);
        png_write_end(png, nullptr);
    } catch (const std::runtime_error& error) {
        // Freed here as well as below, since the throw skips the last line.
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    png_destroy_write_struct(&png, &info);
}

} // namespace inkaroo::art
