/*
 * Packs the pixels into plain rows, encodes them in memory once with each filter and writes the
 * smaller result to disk. libpng reports its errors through fail, which throws; encoded frees
 * libpng's structures on the way and savePng adds the file name. The file is opened only after
 * both encodings succeed, so a failure there leaves an existing file untouched.
 */
#include "art/png_file.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace inkaroo::art {
namespace {

constexpr int highestLevel = 9;
// Adding the row to the left, or the Paeth guess, packs a few percent smaller but inflates half as fast again.
constexpr std::array fastFilters{PNG_FILTER_NONE, PNG_FILTER_UP};

using Bytes = std::vector<std::uint8_t>;

// libpng requires that its error handler does not return; throwing meets that.
[[noreturn]] void fail(png_structp /*png*/, png_const_charp message) {
    throw std::runtime_error(message);
}

void append(png_structp png, png_bytep data, png_size_t length) {
    auto& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

// Must be given although it does nothing: with a null pointer libpng would use its own flush,
// which takes the io pointer for a FILE.
void flush(png_structp /*png*/) {}

// The rows as PNG wants them: red, green and blue, and alpha where it is kept.
Bytes packed(std::span<const Rgba> pixels, bool withAlpha) {
    Bytes bytes;
    bytes.reserve(pixels.size() * (withAlpha ? 4 : 3));
    for (const Rgba& pixel : pixels) {
        bytes.insert(bytes.end(), {pixel.red, pixel.green, pixel.blue});
        if (withAlpha) bytes.push_back(pixel.alpha);
    }
    return bytes;
}

// Only refers to the bytes, which must outlive it.
struct Rows {
    const Bytes& bytes;
    int width;
    int height;
    bool withAlpha;
};

Bytes encoded(const Rows& rows, int filter) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    // Comes to width times three or four, as packed wrote no padding. The height must not be zero.
    const std::size_t rowBytes = rows.bytes.size() / static_cast<std::size_t>(rows.height);
    try {
        png_set_write_fn(png, &out, append, flush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                     rows.withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // With a single filter named, libpng uses it for every row instead of choosing row by row.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
        png_set_compression_level(png, highestLevel);
        png_write_info(png, info);
        for (int row = 0; row < rows.height; ++row)
            png_write_row(png, rows.bytes.data() + static_cast<std::size_t>(row) * rowBytes);
        png_write_end(png, nullptr);
    } catch (...) {
        // These structures have no destructor, so they are freed by hand before the exception goes
        // on.
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

void savePng(const std::filesystem::path& file, std::span<const Rgba> pixels, int width, int height,
             bool dropOpaqueAlpha) {
    // Without `dropOpaqueAlpha` the alpha stays, even in an opaque picture, and the pixels are not
    // searched.
    const bool withAlpha =
        !dropOpaqueAlpha || std::ranges::any_of(pixels, [](const Rgba& pixel) { return pixel.alpha < 255; });
    const Bytes bytes = packed(pixels, withAlpha);
    Bytes smallest;
    try {
        for (const int filter : fastFilters) {
            Bytes candidate = encoded({bytes, width, height, withAlpha}, filter);
            // An empty result marks the first pass. On a tie the earlier filter, no filter at all,
            // is kept.
            if (smallest.empty() || candidate.size() < smallest.size()) smallest = std::move(candidate);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    std::ofstream out{file, std::ios::binary};
    out.write(reinterpret_cast<const char*>(smallest.data()), static_cast<std::streamsize>(smallest.size()));
    // A stream stays failed once it has failed, so this one check covers opening, writing and
    // flushing. Left to the destructor, a failed flush would go unnoticed.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace inkaroo::art
