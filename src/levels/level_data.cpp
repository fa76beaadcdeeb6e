/*
 * Looks levels up by campaign and number, and answers with nothing for a number that the campaign
 * lacks. getData puts a level together afresh at each call, from its layout, its scenery and its
 * random parts.
 */
#include "levels/level_data.h"

#include "levels/level_table.h"

namespace inkaroo {
namespace {

constexpr int lowestRobotStart = 585;

std::span<const LevelRow> rowsOf(Campaign campaign) {
    return campaign == Campaign::normal ? normalLevels() : mayaLevels();
}

const LevelRow* findRow(Campaign campaign, int level) {
    // Levels count from 1 and rows from 0, so level 1 is row 0.
    return level >= 1 && level <= levelCount(campaign) ? &rowsOf(campaign)[level - 1] : nullptr;
}

} // namespace

std::optional<LevelData> getData(Campaign campaign, int level, const DrawUnit& draw) {
    const LevelRow* row = findRow(campaign, level);
    if (!row) return std::nullopt;

    LevelData data = row->layout();
    data.background = row->scenery.background;
    data.reflection = row->scenery.reflection;
    data.music = row->scenery.music;
    // For a draw from 0 up to but not including 1, this gives whole heights from 1 to 585; 0.5
    // gives 293.
    for (RobotFishEntry& robot : data.robotfish) robot.at.y = 1 + std::floor(draw() * lowestRobotStart);
    // Runs last, so it can still change all that was set above.
    if (row->scatter) row->scatter(data, draw);
    return data;
}

std::optional<std::string_view> getBackground(Campaign campaign, int level) {
    const LevelRow* row = findRow(campaign, level);
    if (!row) return std::nullopt;
    return row->scenery.background;
}

std::optional<HintEntry> getHint(Campaign campaign, int level) {
    const LevelRow* row = findRow(campaign, level);
    if (!row || !row->hint) return std::nullopt;
    return HintEntry{.tap = *row->hint, .start = row->layout().start};
}

int levelCount(Campaign campaign) {
    return static_cast<int>(rowsOf(campaign).size());
}

} // namespace inkaroo
