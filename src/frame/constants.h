#pragma once

#include "engine/canvas.h"

namespace inkaroo {

inline constexpr double screenW = contentSize.x;
inline constexpr double screenH = contentSize.y;
inline constexpr double screenHalfW = screenW / 2;
inline constexpr double screenHalfH = screenH / 2;
inline constexpr Vec2 screenCentre{screenHalfW, screenHalfH};
// Where something waits out of sight and out of reach.
inline constexpr double parkedX = -800;

// The layout of the save file that this game writes.
inline constexpr int databaseVersion = 3;
inline constexpr int slotCount = 3;

// Prices, in pearls.
inline constexpr int startlevelCost = 40;
inline constexpr int levelCostUp = 10;
inline constexpr int hintCost = 25;

// How many bubbles each map has.
inline constexpr int maxLevel = 25;
inline constexpr int maxLevelMaya = 26;
inline constexpr int maxLevelShopMain = 4;
inline constexpr int maxLevelShopGame = 3;
inline constexpr int maxLevelShopAccesoires = 19;
inline constexpr int maxLevelShopHats = 25;
inline constexpr int maxLevelShopUpgrades = 4;

// The "maya" level that is the bonus game.
inline constexpr int vodadaLevel = 5;
// The number under which the editor's level is played.
inline constexpr int testLevelID = 1040;

inline constexpr double fishScale = 1.07;
inline constexpr double inkoHalfW = 12;
// Where a new slot's hero swims onto the "normal" map.
inline constexpr Vec2 inkoStart{-40, screenHalfH - 120};

// A payout is this many pearls, and bursts out at this height.
inline constexpr int minShowPearls = 2;
inline constexpr int maxShowPearls = 5;
inline constexpr double showY = 130;

// From the side of the screen to a corner button.
inline constexpr double buttonOffset = 63;
inline constexpr double modalAlpha = 0.4;
inline constexpr double editorIconY = 914;

} // namespace inkaroo
