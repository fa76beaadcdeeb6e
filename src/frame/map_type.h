/*
 * Names the maps, lists them for iteration, and sorts them into shop and campaign maps. The
 * functions are all `constexpr`, so they also work at compile time.
 */
#pragma once

#include <array>
#include <string_view>

namespace inkaroo {

// The two campaign maps, the shop's entrance and its four rooms.
enum class MapType { normal, maya, shopMain, shopGame, shopHats, shopAccesoires, shopUpgrades };

// Kept in step with the enumeration by hand: an enumerator missing here is skipped by any loop
// over the array.
inline constexpr std::array mapTypes{MapType::normal,      MapType::maya,     MapType::shopMain,
                                     MapType::shopGame,    MapType::shopHats, MapType::shopAccesoires,
                                     MapType::shopUpgrades};

constexpr std::string_view toText(MapType type) {
    switch (type) {
    case MapType::normal: return "normal";
    case MapType::maya: return "maya";
    case MapType::shopMain: return "shopMain";
    case MapType::shopGame: return "shopGame";
    case MapType::shopHats: return "shopHats";
    case MapType::shopAccesoires: return "shopAccesoires";
    case MapType::shopUpgrades: return "shopUpgrades";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Defined by exclusion, so a newly added map counts as shop until it is named here.
constexpr bool isShop(MapType type) {
    return type != MapType::normal && type != MapType::maya;
}

// Any part of the shop but its entrance.
constexpr bool isShopRoom(MapType type) {
    return isShop(type) && type != MapType::shopMain;
}

} // namespace inkaroo
