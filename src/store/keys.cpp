#include "store/keys.h"

#include <fmt/core.h>

namespace inkaroo {
namespace {

std::string levelKey(Campaign campaign, std::string_view word, int level) {
    return fmt::format("{}{}{}", toText(campaign), word, level);
}

} // namespace

namespace keys {

SaveKey<bool> moviePending(std::string_view movie) {
    return {std::string{movie}, plain, true};
}

SaveKey<int> highestlevel(Campaign campaign) {
    return {fmt::format("{}highestlevel", toText(campaign)), hashed, 1, Place::slot, {1, maxLevelMaya}};
}

SaveKey<LevelMode> levelMode(Campaign campaign, int level) {
    return {levelKey(campaign, "levelMode", level), hashed, LevelMode::locked};
}

SaveKey<int> levelHiscore(Campaign campaign, int level) {
    return {levelKey(campaign, "levelHiscore", level), hashed, 0, Place::slot, neverNegative};
}

SaveKey<int> timeRecord(Campaign campaign, int level) {
    return {levelKey(campaign, "timeRecord", level), hashed, noTimeRecord, Place::slot, {0, noTimeRecord}};
}

SaveKey<int> pearlLevel(Campaign campaign, int level) {
    return {levelKey(campaign, "pearlLevel", level), hashed, 1, Place::slot, {1}};
}

SaveKey<int> hint(Campaign campaign, int level) {
    return {levelKey(campaign, "hint", level), hashed, 0, Place::slot, {0, 1}};
}

SaveKey<bool> showAttention(Campaign campaign, int level) {
    return {levelKey(campaign, "showAttention", level), plain, false};
}

} // namespace keys

} // namespace inkaroo
