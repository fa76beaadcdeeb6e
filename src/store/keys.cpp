#include "store/keys.h"

#include "store/integrity.h"

#include <fmt/core.h>

#include <set>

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

namespace {

using KeyNames = std::set<std::string, std::less<>>;

// Level keys without a campaign are those of version 1, which its migration removes.
KeyNames versionOneKeys() {
    KeyNames names;
    for (const std::string_view word : {"levelMode", "levelHiscore", "timeRecord", "hint", "pearlLevel"})
        for (int level = 1; level <= maxLevel; ++level) names.insert(fmt::format("{}{}", word, level));
    return names;
}

void addLevelKeys(KeyNames& names) {
    for (const Campaign campaign : {Campaign::normal, Campaign::maya}) {
        names.insert(highestlevel(campaign).name);
        for (int level = 1; level <= maxLevelMaya; ++level)
            for (const std::string& name :
                 {levelMode(campaign, level).name, levelHiscore(campaign, level).name, timeRecord(campaign, level).name,
                  pearlLevel(campaign, level).name, hint(campaign, level).name, showAttention(campaign, level).name})
                names.insert(name);
    }
}

KeyNames knownKeys() {
    KeyNames names{databaseVersion.name,  shop.name,           introShown.name,     useGameCenter.name,
                   gameMode.name,         levelType.name,      oldLevelType.name,   inkoLevelSelectX.name,
                   inkoLevelSelectY.name, inkoOldX.name,       inkoOldY.name,       levelSelectMode.name,
                   shopMode.name,         levelCost.name,      bonusPayMode.name,   totalScore.name,
                   totalPearls.name,      pearlLevel0.name,    firstPearl.name,     soundOn.name,
                   musicOn.name,          dress_hat_name.name, dress_acc_name.name, dress_upg_names.name,
                   dress_last_added.name, timeTotal.name,      timeComplete.name};
    // Version 1's, which its migration leaves.
    names.insert("highestlevel");
    for (int movie = 1; movie <= 4; ++movie) names.insert(moviePending(fmt::format("movie{}", movie)).name);
    names.insert(moviePending("movie_intro").name);
    addLevelKeys(names);
    names.merge(versionOneKeys());
    return names;
}

} // namespace

bool isKnown(const std::string& key) {
    static const KeyNames names = knownKeys();
    const std::string name = protectedKeyOf(key).value_or(key);
    constexpr std::string_view receipt = "credited_";
    return names.contains(name) || (name.starts_with(receipt) && name.size() > receipt.size());
}

bool isVersionOne(const std::string& key) {
    static const KeyNames names = versionOneKeys();
    return names.contains(key);
}

} // namespace keys

} // namespace inkaroo
