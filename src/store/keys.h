#pragma once

#include "frame/constants.h"
#include "store/saved_values.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace inkaroo {

// "global" is slot 0, which exists once per installation.
enum class Place { global, slot };
// A hashed key is always written with its integrity row, and always verified when it is read.
enum class Protection { plain, hashed };

// The numbers that make sense for a key.
struct Range {
    double lowest = std::numeric_limits<double>::lowest();
    double highest = std::numeric_limits<double>::max();
};

inline constexpr Range neverNegative{0};

// The catalogue of the current layout: every key that the game writes, and every family of keys with a variable part,
// in one table that holds before `main` (keys.cpp). A start checks a file against it alone; a key that is not in it
// cannot be made, so none is written unknown.
namespace catalogue {

struct Entry {
    // The key, or the prefix of a family's keys.
    std::string_view name;
    Protection protection = Protection::plain;
    // Whether the game ever writes this text for the key.
    bool (*writes)(std::string_view text) = nullptr;
    // For a family, whether the rest of a key names one of its members.
    bool (*member)(std::string_view rest) = nullptr;
};

// None for a key that the current layout does not hold.
const Entry* find(std::string_view key);
// Throws std::logic_error for a key that the table leaves out, or lists otherwise protected.
void require(std::string_view key, Protection protection);

} // namespace catalogue

// A number reads as a number and a word is one of its type's; any text is a text.
template <class T>
bool writesText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>)
        return true;
    else
        return Saved<T>::read(text).has_value();
}

template <class T>
struct SaveKey {
    using Value = T;

    SaveKey(std::string key, Protection protect = Protection::plain, T fallbackValue = {}, Place where = Place::slot,
            Range numbers = {})
        : name(std::move(key)), protection(protect), fallback(std::move(fallbackValue)), place(where), range(numbers) {
        catalogue::require(name, protection);
    }

    std::string name;
    Protection protection = Protection::plain;
    // What a missing or senseless value reads as.
    T fallback{};
    Place place = Place::slot;
    Range range{};

    // A number beyond the range counts as its nearest end.
    T held(const T& value) const {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            return static_cast<T>(std::clamp(static_cast<double>(value), range.lowest, range.highest));
        else
            return value;
    }
};

// So that no win, purchase or unlock can overflow.
constexpr int saturated(std::int64_t sum) {
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The time record of a level that has none.
inline constexpr int noTimeRecord = 9999999;

// Everything that the save file holds.
namespace keys {

using enum Protection;

inline const SaveKey<int> databaseVersion{"databaseVersion", plain, 1, Place::global};
// The ids of the owned shop items, each after a comma.
inline const SaveKey<std::string> shop{"shop", hashed, "", Place::global};
inline const SaveKey<bool> introShown{"introShown", plain, false, Place::global};
inline const SaveKey<Consent> useGameCenter{"useGameCenter", plain, Consent::refused, Place::global};

inline const SaveKey<GameMode> gameMode{"gameMode", plain, GameMode::fresh};
// The map on show, and the one to go back to from the shop.
inline const SaveKey<MapType> levelType{"levelType", plain, MapType::normal};
inline const SaveKey<std::optional<Campaign>> oldLevelType{"oldLevelType", plain};
// The hero's position on those two maps.
inline const SaveKey<double> inkoLevelSelectX{"inkoLevelSelectX", plain, inkoStart.x};
inline const SaveKey<double> inkoLevelSelectY{"inkoLevelSelectY", plain, inkoStart.y};
inline const SaveKey<double> inkoOldX{"inkoOldX", plain, inkoStart.x};
inline const SaveKey<double> inkoOldY{"inkoOldY", plain, inkoStart.y};
inline const SaveKey<LevelSelectMode> levelSelectMode{"levelSelectMode", plain, LevelSelectMode::normal};
// 0 until the shop is first entered, then 1.
inline const SaveKey<int> shopMode{"shopMode", plain, 0, Place::slot, {0, 1}};

inline const SaveKey<int> levelCost{"levelCost", hashed, startlevelCost, Place::slot, {startlevelCost}};
// The top payouts won in the bonus game.
inline const SaveKey<int> bonusPayMode{"bonusPayMode", hashed, 0, Place::slot, {0, 10}};
inline const SaveKey<int> totalScore{"totalScore", hashed, 0, Place::slot, neverNegative};
inline const SaveKey<int> totalPearls{"totalPearls", hashed, 0, Place::slot, neverNegative};
// The number of the map pearl.
inline const SaveKey<int> pearlLevel0{"pearlLevel0", hashed, 0, Place::slot, neverNegative};
// False once the pearl counter has shown a pearl.
inline const SaveKey<bool> firstPearl{"firstPearl", plain, true};

inline const SaveKey<bool> soundOn{"soundOn", plain, false};
inline const SaveKey<bool> musicOn{"musicOn", plain, true};

// Catalogue keys; those of the upgrades each follow a comma.
inline const SaveKey<std::string> dress_hat_name{"dress_hat_name", plain, std::string{nothingChosen}};
inline const SaveKey<std::string> dress_acc_name{"dress_acc_name", plain, std::string{nothingChosen}};
inline const SaveKey<std::string> dress_upg_names{"dress_upg_names", plain};
// "hat" or "acc".
inline const SaveKey<std::string> dress_last_added{"dress_last_added", plain, std::string{nothingChosen}};

// In seconds.
inline const SaveKey<double> timeTotal{"timeTotal", plain, 0, Place::slot, neverNegative};
inline const SaveKey<double> timeComplete{"timeComplete", plain, 0, Place::slot, neverNegative};

// Of the keys below, each followed by a transaction's id.
inline constexpr std::string_view receiptPrefix = "credited_";
// True once that transaction of the device's store has been paid out.
inline SaveKey<bool> credited(const std::string& transactionId) {
    return {std::string{receiptPrefix} + transactionId, hashed, false, Place::global};
}

// "movie1" to "movie4": true until the slot has seen it.
SaveKey<bool> moviePending(std::string_view movie);

SaveKey<int> highestlevel(Campaign campaign);
SaveKey<LevelMode> levelMode(Campaign campaign, int level);
SaveKey<int> levelHiscore(Campaign campaign, int level);
// In frames.
SaveKey<int> timeRecord(Campaign campaign, int level);
// 1, and one more for each win with the level's pearl.
SaveKey<int> pearlLevel(Campaign campaign, int level);
// 1 once the hint is bought.
SaveKey<int> hint(Campaign campaign, int level);
// True once the open level has been entered from the map.
SaveKey<bool> showAttention(Campaign campaign, int level);

// Whether the current layout holds a row of that key, or its integrity row.
bool isKnown(const std::string& key);
// Whether the game writes that text for the key. Any text, for a key that it does not know.
bool writes(const std::string& key, const std::string& value);
// The same for a file of that version, which is judged by its own layout's words: any text where it is newer.
bool writes(int version, const std::string& key, const std::string& value);
// Whether the key is protected by an integrity row, in this layout or in version 1.
bool isProtected(const std::string& key);
// Whether it is a level key of version 1, which later versions no longer have.
bool isVersionOne(const std::string& key);

} // namespace keys

} // namespace inkaroo
