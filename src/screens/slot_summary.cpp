/*
 * Reads a slot's stored progress into the figures for its card. A slot whose game mode is not
 * `play` has none; otherwise the score and pearls are taken as stored, and the played levels of
 * both campaigns become one rounded percentage.
 */
#include "screens/slot_summary.h"

#include "levels/level_data.h"
#include "store/database.h"

#include <cmath>

namespace inkaroo {
namespace {

int countPlayed(Database& database, int slot, Campaign campaign) {
    int played = 0;
    for (int level = 1; level <= levelCount(campaign); ++level) {
        const auto mode = database.find(keys::levelMode(campaign, level), slot);
        // Levels count as stored in order: the first one without a mode ends the count, and
        // whatever lies beyond it is not looked at.
        if (!mode) break;
        if (mode == LevelMode::played) ++played;
    }
    return played;
}

} // namespace

std::optional<SlotSummary> summarizeSlot(Database& database, int slot) {
    if (database.load(keys::gameMode, slot) != GameMode::play) return std::nullopt;
    const int played = countPlayed(database, slot, Campaign::normal) + countPlayed(database, slot, Campaign::maya);
    return SlotSummary{.score = database.load(keys::totalScore, slot),
                       .pearls = database.load(keys::totalPearls, slot),
                       .percentPlayed = static_cast<int>(std::lround(played * 100.0 / (maxLevel + maxLevelMaya)))};
}

} // namespace inkaroo
