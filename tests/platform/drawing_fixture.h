#pragma once

#include "driver/temp_folder.h"
#include "engine/engine.h"
#include "platform/desktop/window.h"

#include <gmock/gmock.h>

#include <SDL_image.h>

#include <algorithm>
#include <thread>
#include <tuple>

namespace inkaroo {

inline constexpr std::uint32_t black = 0x000000, white = 0xffffff, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

// Filtering and blending may each round a channel.
inline bool nearlyEqual(std::uint32_t colour, std::uint32_t other) {
    return std::ranges::all_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
        return std::abs(static_cast<int>(colour >> shift & 0xffU) - static_cast<int>(other >> shift & 0xffU)) <= 2;
    });
}

inline int differingPixels(const Pixels& a, const Pixels& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) differing += !nearlyEqual(a.argb[i], b.argb[i]);
    return differing;
}

MATCHER_P(IsColour, expected, "") {
    *result_listener << std::hex << arg;
    return nearlyEqual(arg, expected);
}

// Draws a stage of the test's own pictures in a window that exists only in memory.
class Drawing : public testing::Test {
protected:
    // Writes a picture of 100 by 100 whose halves have those colours.
    std::string picture(const std::string& name, std::uint32_t left, std::uint32_t right) const {
        Pixels pixels{100, 100};
        for (int i = 0; i < 100 * 100; ++i) pixels.argb.push_back(i % 100 < 50 ? left : right);
        EXPECT_TRUE(savePng(pixels, folder.path(name)));
        return name;
    }

    // Writes a picture with an alpha channel, from premultiplied pixels.
    std::string translucent(const std::string& name, const Pixels& pixels) const {
        const Surface surface{
            SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_ARGB8888)};
        std::ranges::copy(pixels.argb, static_cast<std::uint32_t*>(surface->pixels));
        EXPECT_EQ(IMG_SavePNG(surface.get(), folder.path(name).c_str()), 0);
        return name;
    }

    void draw() { frame = drawnIn(window); }
    // Draws a frame each millisecond, as the game's loop would, until nothing is on its way to the renderer or
    // `mostFrames` are drawn; says how many were.
    int drawWhilePreparing(int mostFrames) {
        int frames = 0;
        do {
            draw();
            ++frames;
            std::this_thread::sleep_for(toMs(1));
        } while (window.textures().preparingFiles() > 0 && frames < mostFrames);
        return frames;
    }
    Pixels drawnIn(Window& target) {
        target.draw([this](SdlCanvas& canvas) { engine.draw(canvas); });
        return target.readPixels();
    }
    std::uint32_t at(int x, int y) const {
        return frame.argb.at(static_cast<std::size_t>(y * frame.width + x)) & white;
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    PictureFiles files{assets};
    Display display{Display::Kind::offscreen};
    Window window{display, contentSize, contentSize, files};
    Engine engine{files, 1};
    Ref<Group> stage = engine.stage();
    Pixels frame;
};

inline constexpr std::ptrdiff_t sparseSide = 400;

// Clear but for those rectangles: x, y, width, height and colour.
inline Pixels clearBut(std::initializer_list<std::tuple<int, int, int, int, std::uint32_t>> rectangles) {
    Pixels pixels{sparseSide, sparseSide};
    pixels.argb.resize(sparseSide * sparseSide);
    for (const auto& [x, y, width, height, colour] : rectangles)
        for (int row = y; row < y + height; ++row)
            std::fill_n(pixels.argb.begin() + (row * sparseSide) + x, width, colour | 0xff000000U);
    return pixels;
}

// Opaque within `core`, half clear in a rim of `rim` texels around it, and clear beyond.
inline Pixels opaqueWithRim(int width, int height, const SDL_Rect& core, int rim) {
    Pixels pixels{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int outside =
                std::max({core.x - x, x - (core.x + core.w - 1), core.y - y, y - (core.y + core.h - 1), 0});
            pixels.argb.push_back(outside == 0 ? 0xffffffffU : outside <= rim ? 0x80808080U : 0U);
        }
    return pixels;
}

} // namespace inkaroo
