/*
 * Runs one fixed sequence: the first slot, the normal campaign, the taxi, the maya campaign, a
 * purchase and the way back to the slots. Steps wait for a screen or a fixed rest before they
 * return, and each starts where the one before it stopped, so their order matters. Choices follow
 * the game's own state and database.
 */
#include "autoplay/whole_game.h"

#include "autoplay/journey.h"
#include "autoplay/play_level.h"

#include <fmt/core.h>

namespace inkaroo::autoplay {
namespace {

constexpr int firstHat = 1;
// Long enough for buttons to arrive and reward pearls to land.
constexpr int rest = 8 * framesPerSecond;

// Both buttons of its results start it again; the way out is the quit button there.
void leaveBonusGame(Driver& driver) {
    driver.wait(rest);
    // This starts another round, whose corner button then leads out to the map.
    driver.tapOn("button_next.png");
    journey::pressCorner(driver, Corner::left);
    journey::awaitScreen(driver, ScreenMode::showSelectScreen);
}

void playCampaign(Driver& driver, Campaign campaign) {
    Database& database = driver.game().database;
    for (int level = 1; level <= levelCount(campaign); ++level) {
        try {
            // A locked level has to be bought first, as entering comes right after.
            if (database.load(keys::levelMode(campaign, level)) == LevelMode::locked) journey::buyLevel(driver, level);
            journey::enterLevel(driver, level);
            playLevel(driver, campaign, level);
            if (driver.game().mini_game.activated())
                leaveBonusGame(driver);
            else
                journey::leaveResults(driver);
            if (PearlIntro::due(database)) journey::catchFirstPearl(driver);
            driver.wait(rest);
        } catch (const std::runtime_error& stuck) {
            // Adds the campaign and level to the reason, since the message alone would not tell
            // which of them got stuck.
            throw std::runtime_error(fmt::format("{} level {}: {}", toText(campaign), level, stuck.what()));
        }
    }
}

void goBackTo(Driver& driver, ScreenMode mode) {
    driver.press(Key::back);
    journey::awaitScreen(driver, mode);
}

// The way out presses back once per pass and stops at the first map that is no longer a shop,
// however many rooms deep it began.
void buyAHat(Driver& driver) {
    journey::enterShop(driver);
    journey::enterRoom(driver, MapType::shopHats);
    journey::swimToItem(driver, firstHat);
    journey::answerPopup(driver, PopupButton::confirm);
    driver.wait(rest);
    while (isShop(driver.game().database.levelType())) goBackTo(driver, ScreenMode::showSelectScreen);
}

} // namespace

void playWholeGame(Driver& driver) {
    journey::enterSlot(driver, 1);
    journey::passMoveTutorial(driver);
    playCampaign(driver, Campaign::normal);
    journey::takeTaxi(driver);
    playCampaign(driver, Campaign::maya);
    buyAHat(driver);
    goBackTo(driver, ScreenMode::showGameSelectScreen);
    journey::reachSlots(driver);
}

} // namespace inkaroo::autoplay
