/*
 * Measures the pictures of the bottom row and hands their places and widths to `rowFit`, which
 * gives one fit for the whole row.
 */
#include "widgets/bottom_row.h"

#include <array>

namespace inkaroo::bottom_row {
namespace {

// A corner is as wide as its guard bubble, which lies over its button.
constexpr std::array<std::pair<double, std::string_view>, 4> places{{{buttonOffset, "empty_bubble.png"},
                                                                     {hintX, "button_help.png"},
                                                                     {movesX, "moves_count.png"},
                                                                     {screenW - buttonOffset, "empty_bubble.png"}}};

} // namespace

RowFit fit(const Engine& engine) {
    // Filled in the order of `places`, which is also that of the `Place` enum.
    std::array<RowPicture, places.size()> row;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The sides are offsets from the fixed x: a picture 100 wide reaches from -50 to 50.
        const double halfWidth = engine.pictures.file(places.at(i).second)->size.x / 2;
        row.at(i) = {.fixedX = places.at(i).first, .left = -halfWidth, .right = halfWidth};
    }
    return rowFit(engine, row);
}

} // namespace inkaroo::bottom_row
