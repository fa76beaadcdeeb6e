#include "store/keys.h"

#include "store/integrity.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <vector>

namespace inkaroo {

namespace catalogue {
namespace {

struct Listed {
    std::map<std::string, Entry, std::less<>> keys;
    std::vector<std::pair<std::string, Entry>> families;
};

// Filled as the keys are made, which begins before `main`.
Listed& listed() {
    static Listed all;
    return all;
}

} // namespace

void list(const std::string& name, Entry entry) {
    listed().keys.try_emplace(name, entry);
}

void listFamily(std::string_view prefix, Entry entry) {
    auto& families = listed().families;
    if (std::ranges::find(families, prefix, &std::pair<std::string, Entry>::first) == families.end())
        families.emplace_back(prefix, entry);
}

const Entry* find(std::string_view key) {
    const auto& all = listed();
    if (const auto found = all.keys.find(key); found != all.keys.end()) return &found->second;
    for (const auto& [prefix, entry] : all.families)
        if (key.starts_with(prefix) && key.size() > prefix.size()) return &entry;
    return nullptr;
}

} // namespace catalogue

namespace {

constexpr std::array campaigns{Campaign::normal, Campaign::maya};

// The keys of one word for every level of both campaigns, made once, at start.
template <class T>
class LevelKeys {
public:
    LevelKeys(std::string_view word, Protection protection, T fallback, Range range = {}) {
        for (const Campaign campaign : campaigns)
            for (int level = 1; level <= maxLevelMaya; ++level)
                keys.emplace_back(fmt::format("{}{}{}", toText(campaign), word, level), protection, fallback,
                                  Place::slot, range);
    }

    SaveKey<T> of(Campaign campaign, int level) const {
        if (level < 1 || level > maxLevelMaya) throw std::out_of_range{fmt::format("there is no level {}", level)};
        return keys.at(static_cast<std::size_t>((campaign == Campaign::normal ? 0 : maxLevelMaya) + level - 1));
    }

private:
    std::vector<SaveKey<T>> keys;
};

using keys::hashed;
using keys::plain;

const LevelKeys<LevelMode> levelModes{"levelMode", hashed, LevelMode::locked};
const LevelKeys<int> levelHiscores{"levelHiscore", hashed, 0, neverNegative};
const LevelKeys<int> timeRecords{"timeRecord", hashed, noTimeRecord, {0, noTimeRecord}};
const LevelKeys<int> pearlLevels{"pearlLevel", hashed, 1, {1}};
const LevelKeys<int> hints{"hint", hashed, 0, {0, 1}};
const LevelKeys<bool> showAttentions{"showAttention", plain, false};

// Version 1's, which its migration reads and leaves.
const SaveKey<int> versionOneHighestlevel{"highestlevel", hashed, 1};

const std::array<SaveKey<int>, campaigns.size()> highestlevels{
    SaveKey<int>{"normalhighestlevel", hashed, 1, Place::slot, {1, maxLevelMaya}},
    SaveKey<int>{"mayahighestlevel", hashed, 1, Place::slot, {1, maxLevelMaya}}};

// The story movies that a slot sees once, and the intro, which the map offers again.
const std::array<SaveKey<bool>, 5> moviesPending{SaveKey<bool>{"movie1", plain, true},
                                                 {"movie2", plain, true},
                                                 {"movie3", plain, true},
                                                 {"movie4", plain, true},
                                                 {"movie_intro", plain, true}};

using KeyNames = std::set<std::string, std::less<>>;

// Level keys without a campaign are those of version 1, which its migration removes.
KeyNames versionOneKeys() {
    KeyNames names;
    for (const std::string_view word : {"levelMode", "levelHiscore", "timeRecord", "hint", "pearlLevel"})
        for (int level = 1; level <= maxLevel; ++level) names.insert(fmt::format("{}{}", word, level));
    return names;
}

// Version 1's protected keys, as its migration reads them.
bool isProtectedInVersionOne(std::string_view key) {
    return key.starts_with("hint") && keys::isVersionOne(std::string{key});
}

} // namespace

namespace keys {

SaveKey<bool> moviePending(std::string_view movie) {
    const auto known = std::ranges::find(moviesPending, movie, &SaveKey<bool>::name);
    if (known == moviesPending.end()) throw std::out_of_range{fmt::format("there is no movie {}", movie)};
    return *known;
}

SaveKey<int> highestlevel(Campaign campaign) {
    return highestlevels.at(campaign == Campaign::normal ? 0 : 1);
}

SaveKey<LevelMode> levelMode(Campaign campaign, int level) {
    return levelModes.of(campaign, level);
}

SaveKey<int> levelHiscore(Campaign campaign, int level) {
    return levelHiscores.of(campaign, level);
}

SaveKey<int> timeRecord(Campaign campaign, int level) {
    return timeRecords.of(campaign, level);
}

SaveKey<int> pearlLevel(Campaign campaign, int level) {
    return pearlLevels.of(campaign, level);
}

SaveKey<int> hint(Campaign campaign, int level) {
    return hints.of(campaign, level);
}

SaveKey<bool> showAttention(Campaign campaign, int level) {
    return showAttentions.of(campaign, level);
}

bool isKnown(const std::string& key) {
    return catalogue::find(protectedKeyOf(key).value_or(key)) != nullptr;
}

bool writes(const std::string& key, const std::string& value) {
    const auto* entry = catalogue::find(key);
    return entry == nullptr || entry->writes(value);
}

bool isProtected(const std::string& key) {
    const auto* entry = catalogue::find(key);
    return entry ? entry->protection == hashed : isProtectedInVersionOne(key);
}

bool isVersionOne(const std::string& key) {
    static const KeyNames names = versionOneKeys();
    return names.contains(key);
}

} // namespace keys

} // namespace inkaroo
