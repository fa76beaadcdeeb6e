#include "frame/map_pearls.h"

#include "frame/constants.h"

#include <array>

namespace inkaroo {
namespace {

constexpr int mapScreens = 4;

// The first pearl has a screen of its own, and keeps clear of the picture on it.
constexpr Rect firstArea{228, 278, 408, 528};

// From the second on, each roams one screen of the "normal" map.
constexpr std::array screens{2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 4, 3, 2};

} // namespace

Rect mapPearlArea(int number, MapType map) {
    // On every other map, the wide shop rooms too, it keeps to the first screen.
    if (map != MapType::normal) return {0, 0, screenW, screenH};
    if (number <= 1) return firstArea;
    const auto row = static_cast<std::size_t>(number - 2);
    if (row >= screens.size()) return {0, 0, mapScreens * screenW, screenH};
    return {(screens[row] - 1) * screenW, 0, screenW, screenH};
}

} // namespace inkaroo
