#pragma once

#include <optional>
#include <string_view>

namespace inkaroo {

enum class Campaign { normal, maya };

// The word that save keys and analytics events use.
constexpr std::string_view toText(Campaign campaign) {
    return campaign == Campaign::normal ? "normal" : "maya";
}

constexpr Campaign otherCampaign(Campaign campaign) {
    return campaign == Campaign::normal ? Campaign::maya : Campaign::normal;
}

// Nothing for any other word, such as the name of a shop room.
constexpr std::optional<Campaign> parseCampaign(std::string_view text) {
    for (const Campaign campaign : {Campaign::normal, Campaign::maya})
        if (text == toText(campaign)) return campaign;
    return std::nullopt;
}

} // namespace inkaroo
