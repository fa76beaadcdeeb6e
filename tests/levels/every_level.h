/*
 * Names a level by campaign and number and lists all of them, campaign by campaign, for tests that
 * run over every level.
 */
#pragma once

#include "levels/level_data.h"

#include <gtest/gtest.h>

namespace inkaroo {

struct LevelId {
    Campaign campaign = Campaign::normal;
    int number = 0;

    // Every draw returns the same chance, so repeated calls build the same table. A number outside
    // the campaign has no value and throws.
    LevelData table(double chance = 0.5) const {
        return getData(campaign, number, [=] { return chance; }).value();
    }
    bool is(Campaign other, int otherNumber) const { return campaign == other && number == otherNumber; }

    friend std::ostream& operator<<(std::ostream& out, const LevelId& id) {
        return out << toText(id.campaign) << id.number;
    }
};

inline std::vector<LevelId> everyLevel() {
    std::vector<LevelId> levels;
    for (const Campaign campaign : {Campaign::normal, Campaign::maya})
        for (int number = 1; number <= levelCount(campaign); ++number) levels.push_back({campaign, number});
    return levels;
}

} // namespace inkaroo
