/*
 * Holds the catalogue of saved keys, with the protection and value type of each, and builds the
 * typed keys that the rest of the game asks for by campaign and level. The catalogue judges names
 * and texts found in a file, while the key objects carry fallbacks and ranges for reading and
 * saving. Both must agree on names and protection, which is what `require` enforces. Version 1
 * wrote its level keys without a campaign, so these have a list of their own.
 */
#include "store/keys.h"

#include "store/integrity.h"

#include <fmt/core.h>

#include <charconv>
#include <set>
#include <stdexcept>
#include <vector>

namespace inkaroo {

namespace catalogue {
namespace {

using enum Protection;

// The prefix alone is not a key.
bool anyMember(std::string_view rest) {
    return !rest.empty();
}

// A level of either campaign, as the level keys write it.
bool levelNumber(std::string_view rest) {
    int level = 0;
    const char* const end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, level);
    // The whole text must be a plain number without a leading zero: "12" passes, while "012", "0"
    // and "12a" do not. An empty text already fails the error test, so `front` is never called on
    // it.
    return error == std::errc{} && stop == end && rest.front() != '0' && level >= 1 && level <= maxLevelMaya;
}

template <class T>
constexpr Entry key(std::string_view name, Protection protection) {
    // The function pointer keeps the value's type after the template is gone, so that a text can
    // be tested with only the entry at hand.
    return {name, protection, &writesText<T>};
}

template <class T>
constexpr Entry family(std::string_view prefix, Protection protection, bool (*member)(std::string_view)) {
    // With a `member` test the name is a prefix, and the test judges what follows it.
    return {prefix, protection, &writesText<T>, member};
}

// A key that the game saves needs its line here, with the same protection as its key object, or
// `require` throws for it.
constexpr auto entries = std::to_array<Entry>({
    // Slot 0.
    // One that is no number counts as none, and the keys tell the layout.
    key<std::string>("databaseVersion", plain),
    key<std::string>("shop", hashed),
    key<bool>("introShown", plain),
    key<Consent>("useGameCenter", plain),
    family<bool>(keys::receiptPrefix, hashed, anyMember),
    // Each slot.
    key<GameMode>("gameMode", plain),
    key<MapType>("levelType", plain),
    key<std::optional<Campaign>>("oldLevelType", plain),
    key<double>("inkoLevelSelectX", plain),
    key<double>("inkoLevelSelectY", plain),
    key<double>("inkoOldX", plain),
    key<double>("inkoOldY", plain),
    key<LevelSelectMode>("levelSelectMode", plain),
    key<int>("shopMode", plain),
    key<int>("levelCost", hashed),
    key<int>("bonusPayMode", hashed),
    key<int>("totalScore", hashed),
    key<int>("totalPearls", hashed),
    key<int>("pearlLevel0", hashed),
    key<bool>("firstPearl", plain),
    key<bool>("soundOn", plain),
    key<bool>("musicOn", plain),
    key<std::string>("dress_hat_name", plain),
    key<std::string>("dress_acc_name", plain),
    key<std::string>("dress_upg_names", plain),
    key<std::string>("dress_last_added", plain),
    key<double>("timeTotal", plain),
    key<double>("timeComplete", plain),
    key<int>("normalhighestlevel", hashed),
    key<int>("mayahighestlevel", hashed),
    // Version 1's, which its migration reads and leaves: files that earlier versions brought up to date hold it.
    key<int>("highestlevel", hashed),
    key<bool>("movie1", plain),
    key<bool>("movie2", plain),
    key<bool>("movie3", plain),
    key<bool>("movie4", plain),
    key<bool>("movie_intro", plain),
    // Each level of both campaigns.
    family<LevelMode>("normallevelMode", hashed, levelNumber),
    family<LevelMode>("mayalevelMode", hashed, levelNumber),
    family<int>("normallevelHiscore", hashed, levelNumber),
    family<int>("mayalevelHiscore", hashed, levelNumber),
    family<int>("normaltimeRecord", hashed, levelNumber),
    family<int>("mayatimeRecord", hashed, levelNumber),
    family<int>("normalpearlLevel", hashed, levelNumber),
    family<int>("mayapearlLevel", hashed, levelNumber),
    family<int>("normalhint", hashed, levelNumber),
    family<int>("mayahint", hashed, levelNumber),
    family<bool>("normalshowAttention", plain, levelNumber),
    family<bool>("mayashowAttention", plain, levelNumber),
});

} // namespace

// An entry without a `member` test must match the whole key. For "normallevelMode12" the family's
// prefix matches and its test gets "12". The result points into a constant table, so it stays
// valid for the whole run.
const Entry* find(std::string_view key) {
    for (const Entry& entry : entries)
        if (entry.member ? key.starts_with(entry.name) && entry.member(key.substr(entry.name.size()))
                         : key == entry.name)
            return &entry;
    return nullptr;
}

// These are logic errors because they speak of a mismatch between the code's own lists, not of a
// bad save file.
void require(std::string_view key, Protection protection) {
    const Entry* entry = find(key);
    if (!entry) throw std::logic_error{fmt::format("the catalogue of saved keys leaves out \"{}\"", key)};
    if (entry->protection != protection)
        throw std::logic_error{fmt::format("the catalogue of saved keys protects \"{}\" otherwise", key)};
}

} // namespace catalogue

namespace {

// The order counts: `LevelKeys::of` and `highestlevel` both expect the normal campaign first.
constexpr std::array campaigns{Campaign::normal, Campaign::maya};

// The keys of one word for every level of both campaigns, made once, at start.
template <class T>
class LevelKeys {
public:
    // Both campaigns get keys up to `maxLevelMaya`, so each block has the same length and the
    // place of a key can be computed.
    LevelKeys(std::string_view word, Protection protection, T fallback, Range range = {}) {
        for (const Campaign campaign : campaigns)
            for (int level = 1; level <= maxLevelMaya; ++level)
                keys.emplace_back(fmt::format("{}{}{}", toText(campaign), word, level), protection, fallback,
                                  Place::slot, range);
    }

    SaveKey<T> of(Campaign campaign, int level) const {
        // The check cannot be left to `at`: one level too many in the normal campaign would land
        // on level 1 of the other.
        if (level < 1 || level > maxLevelMaya) throw std::out_of_range{fmt::format("there is no level {}", level)};
        // Level 3 of the normal campaign is at index 2, and level 1 of "maya" is at index
        // `maxLevelMaya`, right behind the normal block.
        return keys.at(static_cast<std::size_t>((campaign == Campaign::normal ? 0 : maxLevelMaya) + level - 1));
    }

private:
    std::vector<SaveKey<T>> keys;
};

using keys::hashed;
using keys::plain;

const LevelKeys<LevelMode> levelModes{"levelMode", hashed, LevelMode::locked};
const LevelKeys<int> levelHiscores{"levelHiscore", hashed, 0, neverNegative};
// The value for "no record" is also the top of the range, so any real time is below it.
const LevelKeys<int> timeRecords{"timeRecord", hashed, noTimeRecord, {0, noTimeRecord}};
// The counter starts at 1, which is also its lowest value.
const LevelKeys<int> pearlLevels{"pearlLevel", hashed, 1, {1}};
const LevelKeys<int> hints{"hint", hashed, 0, {0, 1}};
const LevelKeys<bool> showAttentions{"showAttention", plain, false};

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
    // Only levels up to `maxLevel` are listed here, unlike the keys above, which go up to
    // `maxLevelMaya`.
    KeyNames names;
    for (const std::string_view word : {"levelMode", "levelHiscore", "timeRecord", "hint", "pearlLevel"})
        for (int level = 1; level <= maxLevel; ++level) names.insert(fmt::format("{}{}", word, level));
    return names;
}

// Version 1's protected keys, as its migration reads them.
bool isProtectedInVersionOne(std::string_view key) {
    // Of the version 1 level keys only the hints count as protected. The second test turns away
    // names that merely begin with the word.
    return key.starts_with("hint") && keys::isVersionOne(std::string{key});
}

} // namespace

namespace keys {

SaveKey<bool> moviePending(std::string_view movie) {
    // Searched by name, so the order of the array does not matter here. An unknown name throws
    // instead of giving a key that would never be found.
    const auto known = std::ranges::find(moviesPending, movie, &SaveKey<bool>::name);
    if (known == moviesPending.end()) throw std::out_of_range{fmt::format("there is no movie {}", movie)};
    return *known;
}

SaveKey<int> highestlevel(Campaign campaign) {
    // The index follows the order of `highestlevels`.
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
    // The mark is taken off first, so "#totalScore" is as well known as "totalScore".
    return catalogue::find(protectedKeyOf(key).value_or(key)) != nullptr;
}

bool writes(const std::string& key, const std::string& value) {
    const auto* entry = catalogue::find(key);
    // An unknown key passes, as there is no type to judge its text by.
    return entry == nullptr || entry->writes(value);
}

bool isProtected(const std::string& key) {
    const auto* entry = catalogue::find(key);
    // The catalogue has the first word; the version 1 names are asked only about keys that it
    // lacks.
    return entry ? entry->protection == hashed : isProtectedInVersionOne(key);
}

bool writes(int version, const std::string& key, const std::string& value) {
    // Nothing is known of how a later version writes its values, so none is turned down.
    if (version > inkaroo::databaseVersion) return true;
    // Version 1 used most of today's keys as well, so only its own level keys need the separate
    // rule below.
    if (version > 1 || !isVersionOne(key)) return writes(key, value);
    // Of the five words, only "levelMode" holds a mode; the other four hold whole numbers.
    return key.starts_with("levelMode") ? writesText<LevelMode>(value) : writesText<int>(value);
}

bool isVersionOne(const std::string& key) {
    // Built on the first call and then kept, so later calls only look a name up.
    static const KeyNames names = versionOneKeys();
    return names.contains(key);
}

} // namespace keys

} // namespace inkaroo
