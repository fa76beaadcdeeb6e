/*
 * Lists the hand-set poses of hat 6 for its cap and its locks, as changes to a base pose in given
 * frames of an act. CostumeLayer::pose applies the base first and then the rows that match, so a
 * frame without a row shows the base.
 */
#pragma once

#include "shop/costume_layer.h"

#include <array>

// The poses of hat 6, whose locks swing behind the body by themselves.
namespace inkaroo::dreadlocks {

using enum HeroAnim;

// Values replace the base's and are not added to it. In dance the wide row must come first: frame
// 5 takes x 33 and the scales from it, then y -1 and rotation 85 from its own row.
inline constexpr auto capPoses = std::to_array<CustomPose>({
    {hit, 1, 3, {.x = 34, .y = 3, .rotation = 100}},
    {hit, 4, 5, {.x = 34, .y = 3, .rotation = 98}},
    {hit, 6, 6, {.x = 34, .y = 2, .rotation = 95}},
    {hit, 7, 7, {.x = 34, .rotation = 93}},
    {hit, 8, 8, {.x = 34, .rotation = 91}},
    {hit, 9, 15, {.x = 34}},
    {hit, 16, 16, {.x = 33}},
    {hit, 17, 17, {.x = 32}},

    {dance, 1, 8, {.x = 33, .xScale = 0.9, .yScale = 0.8}},
    {dance, 1, 1, {.x = 32, .y = 2, .rotation = 95}},
    {dance, 2, 2, {.rotation = 92.5}},
    {dance, 4, 4, {.y = 0, .rotation = 87.5}},
    {dance, 5, 6, {.y = -1, .rotation = 85}},
    {dance, 7, 7, {.y = 0, .rotation = 87.5}},

    {think, 5, 5, {.x = 32}},
    {think, 6, 6, {.x = 34}},
    {think, 7, 16, {.x = 35}},
    {think, 17, 17, {.x = 33}},
    {think, 18, 18, {.x = 32}},

    {swim, 2, 2, {.x = 32}},
    {swim, 3, 15, {.x = 34}},
});

// In hit the locks start to turn at frame 7, while the cap is tilted from frame 1.
inline constexpr auto lockPoses = std::to_array<CustomPose>({
    {hit, 7, 9, {.rotation = 80}},
    {hit, 10, 10, {.rotation = 82}},
    {hit, 11, 11, {.rotation = 85}},
    {hit, 12, 12, {.rotation = 87}},
    {hit, 13, 13, {.rotation = 89}},

    {dance, 1, 1, {.rotation = 95}},
    {dance, 2, 2, {.rotation = 92.5}},
    {dance, 4, 4, {.rotation = 87.5}},
    {dance, 5, 6, {.rotation = 85}},
    {dance, 7, 7, {.rotation = 87.5}},

    {think, 5, 5, {.x = -1}},
    {think, 6, 6, {.x = -2}},
    {think, 7, 16, {.x = -3}},
    {think, 17, 17, {.x = -2}},
    {think, 18, 18, {.x = -1}},

    {swim, 2, 2, {.x = -2, .xScale = 0.9, .yScale = 1.2}},
    {swim, 3, 3, {.x = -6, .xScale = 0.8, .yScale = 1.5}},
    {swim, 4, 15, {.x = -12, .xScale = 0.8, .yScale = 2}},
});

// The layer keeps only a span of the rows, so the array must outlive it.
inline constexpr CostumeLayer cap{"shop_hats_6", HandPosed{{.x = 31, .y = 1, .scale = 1, .rotation = 90}, capPoses}};
inline constexpr CostumeLayer locks{"shop_hats_6_back",
                                    HandPosed{{.x = 0, .y = 0, .scale = 1, .rotation = 90}, lockPoses}};

} // namespace inkaroo::dreadlocks
