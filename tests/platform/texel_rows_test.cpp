/*
 * Checks that `releaseRows` hands the memory of a picture's sent rows back to the system and
 * spares the rows around them. It fills a surface, releases rows from the middle, asks the kernel
 * through `mincore` which pages are still resident, and then compares the bytes before and after
 * those rows.
 */
#include "platform/desktop/texel_rows.h"

#include "platform/desktop/picture_files.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace inkaroo {
namespace {

// Three bytes a texel, so that neither end of the rows falls on a page's.
TEST(TexelRows, RowsSentGiveBackThePagesWhollyWithinThemAndLeaveTheRestAsTheyWere) {
    constexpr int width = 1000;
    constexpr int height = 400;
    constexpr int from = 100;
    constexpr int rows = 200;
    // Not zero, so that a page wrongly given back, which may read as zeros, differs from one that
    // was kept.
    constexpr std::byte kept{0x5a};
    const Surface pixels{SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)};
    ASSERT_TRUE(pixels);
    const std::span bytes{static_cast<std::byte*>(pixels->pixels), static_cast<std::size_t>(pixels->pitch * height)};
    // Writing also makes the pages resident; untouched ones could pass for released.
    std::ranges::fill(bytes, kept);

    releaseRows(*pixels, from, rows);

    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(&bytes[static_cast<std::size_t>(from * pixels->pitch)]);
    const auto end = begin + static_cast<std::uintptr_t>(rows * pixels->pitch);
    // Rounded up to a page, while the end is rounded down: with pages of 4096, a begin of 10000
    // gives 12288. The pages cut by either edge also hold bytes of neighbouring rows.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    std::vector<unsigned char> resident((end / page * page - first) / page);
    // With no pages to look at, `none_of` below would hold for nothing.
    ASSERT_GT(resident.size(), 100U);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), resident.size() * page, resident.data()), 0);
    // Only the lowest bit of each entry tells of residence; the others are not to be relied on.
    EXPECT_TRUE(std::ranges::none_of(resident, [](unsigned char state) { return (state & 1U) != 0; }));

    const auto before = bytes.first(static_cast<std::size_t>(from * pixels->pitch));
    const auto after = bytes.subspan(static_cast<std::size_t>((from + rows) * pixels->pitch));
    EXPECT_TRUE(std::ranges::all_of(before, [&](std::byte value) { return value == kept; })) << "rows before lost";
    EXPECT_TRUE(std::ranges::all_of(after, [&](std::byte value) { return value == kept; })) << "rows after lost";
}

} // namespace
} // namespace inkaroo
