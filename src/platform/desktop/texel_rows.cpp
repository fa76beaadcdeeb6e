/*
 * Moves the rows of a decoded surface into a texture and then lets their memory go. Rows of three
 * bytes a texel are widened to four in a scratch buffer; other formats go straight from the
 * surface. The texture must have the format that textureFormatFor gives for the same surface,
 * since sendRows writes texels laid out that way.
 */
#include "platform/desktop/texel_rows.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace inkaroo {
namespace {

constexpr std::size_t widenedBytes = 256 * 1024;
constexpr int texelBytes = 4;
// Red first, as the file keeps it: Mesa fills such a texture four times as fast as one with blue first.
constexpr Uint32 widened = SDL_PIXELFORMAT_ABGR8888;

bool narrow(const SDL_Surface& pixels) {
    return pixels.format->format == SDL_PIXELFORMAT_RGB24;
}

const std::byte* rowOf(const SDL_Surface& pixels, int y) {
    return static_cast<const std::byte*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
}

void update(SDL_Texture& texture, const SDL_Rect& band, const void* rows, int pitch) {
    if (SDL_UpdateTexture(&texture, &band, rows, pitch) != 0)
        throw std::runtime_error(std::string{"cannot fill a texture: "} + SDL_GetError());
}

} // namespace

Uint32 textureFormatFor(const SDL_Surface& pixels) {
    return narrow(pixels) ? widened : pixels.format->format;
}

void sendRows(SDL_Texture& texture, const SDL_Surface& pixels, int from, int rows, std::vector<std::byte>& scratch) {
    if (!narrow(pixels)) return update(texture, {0, from, pixels.w, rows}, rowOf(pixels, from), pixels.pitch);
    const int pitch = pixels.w * texelBytes;
    // At 1280 texels a row takes 5120 bytes, so 51 rows go at a time. A row longer than the whole
    // buffer still goes alone: a step of 0 would never end the loop.
    const int step = std::max(1, static_cast<int>(widenedBytes) / pitch);
    scratch.resize(static_cast<std::size_t>(step) * static_cast<std::size_t>(pitch));
    for (int y = from; y < from + rows; y += step) {
        const int band = std::min(step, from + rows - y);
        SDL_ConvertPixels(pixels.w, band, SDL_PIXELFORMAT_RGB24, rowOf(pixels, y), pixels.pitch, widened,
                          scratch.data(), pitch);
        update(texture, {0, y, pixels.w, band}, scratch.data(), pitch);
    }
}

void releaseRows(const SDL_Surface& pixels, int from, int rows) {
    // Only the pages that lie wholly within the rows.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(rowOf(pixels, from));
    const auto end = reinterpret_cast<std::uintptr_t>(rowOf(pixels, from + rows));
    // The start rounds up and the end down, as an edge page may hold rows still to be sent. With
    // pages of 4096, bytes 5000 to 20000 give up 8192 to 16384.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    // Rows inside one page can leave last below first, and the unsigned difference would wrap.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

} // namespace inkaroo
