/*
 * Holds the fixed geometry of the maps: where items stand, how near counts as a hit, how wide the
 * world is and what bubble is drawn. `mapLayout` picks a row by the number of the map's type, and
 * the row's span points at one of the place tables above it. All of it is static, so references
 * and spans handed out stay valid for the whole run.
 */
#include "map/level_pos.h"

namespace inkaroo {
namespace {

// The place in the table is the level's number, so level 3 stands at {114, 552}, and swapping
// entries swaps levels. Too many entries don't compile, but too few do, and leave the last levels
// with a default place.
constexpr std::array<Vec2, maxLevel> normalLevels{{
    {304, 304},  {152, 382},  {114, 552},  {271, 695},  {436, 585},  {646, 401},  {892, 550},  {750, 700},  {954, 772},
    {1109, 614}, {1020, 346}, {1300, 364}, {1374, 554}, {1290, 748}, {1490, 794}, {1699, 704}, {1876, 626}, {1690, 496},
    {1534, 338}, {1584, 154}, {2083, 286}, {2115, 516}, {2246, 722}, {2328, 496}, {2466, 188},
}};

// The closest pair, {231, 190} and {259, 271}, is about 86 apart, so circles with this map's hit
// radius of 37 don't meet. A radius of 43 would bring them together.
constexpr std::array<Vec2, maxLevelMaya> mayaLevels{{
    {303, 688}, {400, 637}, {502, 610}, {582, 366}, {578, 248}, {558, 148}, {299, 580}, {215, 630}, {205, 524},
    {241, 436}, {289, 356}, {259, 271}, {345, 478}, {439, 420}, {492, 324}, {483, 226}, {411, 156}, {303, 128},
    {231, 190}, {154, 230}, {64, 228},  {91, 377},  {79, 555},  {159, 698}, {76, 759},  {369, 255},
}};

constexpr std::array<Vec2, maxLevelShopMain> shopBoxes{{{203, 160}, {514, 320}, {121, 318}, {411, 161}}};

constexpr std::array<Vec2, 2> pearlPacks{{{480, 278}, {160, 278}}};

// The furthest right stands at x 1440. The camera's right edge goes to 1760 at most, the scroll
// limit of 1860 less the camera's margin of 100.
constexpr std::array<Vec2, maxLevelShopHats> hats{{
    {194, 477}, {80, 247},   {101, 379},  {157, 149},  {282, 88},   {415, 99},   {529, 172},  {607, 277}, {102, 579},
    {112, 703}, {208, 790},  {340, 814},  {479, 793},  {571, 705},  {607, 579},  {777, 309},  {773, 542}, {963, 537},
    {953, 312}, {1145, 304}, {1139, 559}, {1288, 260}, {1309, 596}, {1440, 349}, {1438, 503},
}};

constexpr std::array<Vec2, maxLevelShopAccesoires> accessories{{
    {175, 281}, {555, 787}, {440, 710}, {237, 528}, {172, 413},  {352, 132}, {479, 155},
    {557, 263}, {339, 623}, {235, 184}, {935, 281}, {670, 710},  {873, 528}, {938, 413},
    {758, 132}, {631, 155}, {771, 623}, {875, 184}, {1076, 655},
}};

// The nearest two are 237 apart, more than two hit radii of 100.
constexpr std::array<Vec2, maxLevelShopUpgrades> upgrades{{{183, 221}, {471, 460}, {183, 458}, {461, 221}}};

// When the camera's layer moves by -100, the background's holder is moved by +43.
constexpr double roomParallax = 0.43;

// In the order of `MapType`.
constexpr std::array<MapLayout, mapTypes.size()> layouts{{
    {.posList = normalLevels, .hitRadius = 50, .worldWidth = 4 * screenW, .bubble = "empty_bubble.png"},
    {.posList = mayaLevels, .hitRadius = 37, .bubble = "bubble_small.png"},
    {.posList = shopBoxes, .hitRadius = 90},
    {.posList = pearlPacks, .hitRadius = 100, .bubble = "empty_bubble.png", .bubbleScale = 1.8},
    {.posList = hats,
     .hitRadius = 50,
     .worldWidth = 3 * screenW,
     .scrollLimit = 1860,
     .parallax = roomParallax,
     .bubble = "empty_bubble.png"},
    {.posList = accessories,
     .hitRadius = 50,
     .worldWidth = 2 * screenW,
     .scrollLimit = 1358,
     .parallax = roomParallax,
     .bubble = "empty_bubble.png"},
    {.posList = upgrades, .hitRadius = 100, .bubble = "empty_bubble.png", .bubbleScale = 1.5},
}};

// All five places count when the size of the map's items is worked out, whichever spots are on
// show.
constexpr std::array<MovieSpotEntry, 5> spots{{
    {.movie = "movie1", .at = {246, 840}},
    {.movie = "movie2", .at = {1392, 210}},
    {.movie = "movie3", .at = {2249, 136}},
    {.movie = "movie4", .at = {1112, 798}},
    {.movie = "movie_intro", .at = {110, 743}, .alwaysShown = true},
}};

} // namespace

const MapLayout& mapLayout(MapType type) {
    // A type without a row throws `std::out_of_range` here instead of reading past the table.
    return layouts.at(static_cast<std::size_t>(type));
}

std::span<const MovieSpotEntry> movieSpots() {
    return spots;
}

} // namespace inkaroo
