/*
 * Turns game events into saved rows: the defaults of a new slot, the reset of a level, and the
 * levels that a first win opens. `startDataBase` opens level 1 of both campaigns, and
 * `changeLevelMode` then unlocks further ones by looking for the lowest locked level. All of it
 * goes through the database's tables, so each step sees what the one before it saved.
 */
#include "store/database_methods.h"

#include "store/save_setup.h"

namespace inkaroo {
namespace {

// Its first win brings the first map pearl.
constexpr int firstPearlLevel = 3;

// Its first win opens two levels.
constexpr int forkLevel(Campaign campaign) {
    return campaign == Campaign::normal ? 5 : 6;
}

} // namespace

// Without a slot, the four rows go to the game in play.
void resetLevel(Database& database, int level, LevelMode mode, Campaign campaign, std::optional<int> slot) {
    database.save(keys::levelMode(campaign, level), mode, slot);
    database.save(keys::levelHiscore(campaign, level), 0, slot);
    database.save(keys::timeRecord(campaign, level), noTimeRecord, slot);
    database.save(keys::pearlLevel(campaign, level), 1, slot);
}

bool DatabaseMethods::initDataBaseMethods(Callback onDone) {
    return setUpSave(database, database_updater, std::move(onDone));
}

void DatabaseMethods::resetDataBase(int slot) {
    markSlotNew(database, slot);
}

// No mode at all, or `fresh`, brings the defaults. A row that cannot be read gives no value, which
// differs from `fresh`, so that game is left alone.
void DatabaseMethods::startDataBase() {
    // A mode that makes no sense is no reason to overwrite a game.
    if (database.has(keys::gameMode) && database.find(keys::gameMode) != GameMode::fresh) return;

    database.save(keys::oldLevelType, std::nullopt);
    // This marks the slot as started, so a later call returns at the check above.
    database.save(keys::gameMode, GameMode::play);
    database.save(keys::bonusPayMode, 0);
    database.save(keys::levelSelectMode, LevelSelectMode::moveTutorial);
    database.save(keys::levelCost, startlevelCost);
    database.save(keys::shopMode, 0);
    database.save(keys::totalScore, 0);
    database.save(keys::totalPearls, 0);
    database.save(keys::highestlevel(Campaign::normal), 1);
    database.save(keys::highestlevel(Campaign::maya), 1);
    database.save(keys::levelType, MapType::normal);
    database.save(keys::inkoLevelSelectX, inkoStart.x);
    database.save(keys::inkoLevelSelectY, inkoStart.y);
    database.save(keys::soundOn, true);
    database.save(keys::musicOn, true);
    database.save(keys::pearlLevel0, 0);
    for (const auto* key : {&keys::dress_hat_name, &keys::dress_acc_name, &keys::dress_last_added})
        database.save(*key, std::string{nothingChosen});

    saveLevel(1, LevelMode::open, Campaign::normal);
    saveLevel(1, LevelMode::open, Campaign::maya);
}

void DatabaseMethods::changeLevelMode(int level, LevelMode mode, Campaign campaign) {
    // Without the first test, each replay of a level would open yet another one.
    if (database.load(keys::levelMode(campaign, level)) == mode || mode != LevelMode::played) return;

    // Saved before the search below, which could otherwise find this very level still locked and
    // reopen it.
    database.save(keys::levelMode(campaign, level), mode);
    if (database.load(keys::highestlevel(campaign)) < level) database.save(keys::highestlevel(campaign), level);
    if (campaign == Campaign::normal && level == firstPearlLevel) database.save(keys::pearlLevel0, 1);
    // The two calls open different levels, because the first has already saved its level as open.
    // Winning level 5 of the normal campaign with 6 and 7 locked opens both.
    if (level == forkLevel(campaign)) openNextLevel(campaign);
    openNextLevel(campaign);
}

// The last "maya" level lies beyond this search: it can only be bought.
void DatabaseMethods::openNextLevel(Campaign campaign) {
    // The search starts at 2, since level 1 is open from the start. It takes the lowest locked
    // level, not the one after the win: if 4 is already open when 3 is won, 5 opens. With none
    // locked it does nothing.
    for (int level = 2; level <= maxLevel; ++level)
        if (database.load(keys::levelMode(campaign, level)) == LevelMode::locked)
            return saveLevel(level, LevelMode::open, campaign);
}

} // namespace inkaroo
