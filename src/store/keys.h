#pragma once

#include "frame/constants.h"
#include "store/saved_values.h"

#include <string>

namespace inkaroo {

// "global" is slot 0, which exists once per installation.
enum class Place { global, slot };
// A hashed key is always written with its integrity row, and always verified when it is read.
enum class Protection { plain, hashed };

template <class T>
struct SaveKey {
    using Value = T;

    std::string name;
    Protection protection = Protection::plain;
    // What a missing or senseless value reads as.
    T fallback{};
    Place place = Place::slot;
};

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
inline const SaveKey<int> shopMode{"shopMode", plain};

inline const SaveKey<int> levelCost{"levelCost", hashed, startlevelCost};
// The top payouts won in the bonus game.
inline const SaveKey<int> bonusPayMode{"bonusPayMode", hashed};
inline const SaveKey<int> totalScore{"totalScore", hashed};
inline const SaveKey<int> totalPearls{"totalPearls", hashed};
// The number of the map pearl.
inline const SaveKey<int> pearlLevel0{"pearlLevel0", hashed};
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
inline const SaveKey<double> timeTotal{"timeTotal", plain};
inline const SaveKey<double> timeComplete{"timeComplete", plain};

// True once that transaction of the device's store has been paid out.
inline SaveKey<bool> credited(const std::string& transactionId) {
    return {"credited_" + transactionId, plain, false, Place::global};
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

} // namespace keys

} // namespace inkaroo
