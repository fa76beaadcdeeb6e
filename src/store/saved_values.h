#pragma once

#include "frame/map_type.h"
#include "levels/campaign.h"

#include <optional>
#include <string>
#include <string_view>

namespace inkaroo {

// Saved as "new" and "play".
enum class GameMode { fresh, play };
enum class LevelMode { locked, open, played };
enum class LevelSelectMode { moveTutorial, normal };
// Saved as "t" and "f".
enum class Consent { given, refused };

// Marks an empty choice.
inline constexpr std::string_view nothingChosen = "nil";

std::string_view toText(GameMode mode);
std::string_view toText(LevelMode mode);
std::string_view toText(LevelSelectMode mode);
std::string_view toText(Consent consent);

constexpr MapType mapOf(Campaign campaign) {
    return campaign == Campaign::normal ? MapType::normal : MapType::maya;
}

// None for the shop.
constexpr std::optional<Campaign> campaignOf(MapType type) {
    return parseCampaign(toText(type));
}

// How a value of a key's type is written and read. A text that is no such value reads as none.
template <class T>
struct Saved {
    static std::string write(const T& value);
    static std::optional<T> read(std::string_view text);
};

} // namespace inkaroo
