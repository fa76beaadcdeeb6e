/*
 * Makes saves that look played by starting the game once and writing through its own database
 * methods. prepareSaves() picks a table, makes each slot current in turn, has fillSlot() write it
 * and commits once at the end. An early installation returns before any game is started.
 */
#include "monkey/saves.h"

#include "map/level_pos.h"

namespace inkaroo::monkey {
namespace {

struct SlotSave {
    // How many levels of each campaign were won.
    int normal = 0;
    int maya = 0;
    MapType map = MapType::normal;
    int pearls = 0;
    bool firstPearlCaught = true;
    bool moviesSeen = false;
};

using Slots = std::array<SlotSave, slotCount>;

// The position in the table is the slot number, from 1. A field left out keeps its default, so the
// second slot has no maya levels and no pearls.
constexpr Slots middleSlots{{
    {.normal = 8, .maya = 2, .pearls = 70},
    {.normal = 3, .firstPearlCaught = false},
    {.normal = 6, .maya = 4, .map = MapType::maya, .pearls = 25},
}};
constexpr Slots lateSlots{{
    {.normal = maxLevel, .maya = maxLevelMaya, .pearls = 900, .moviesSeen = true},
    {.normal = maxLevel - 1, .maya = 12, .pearls = 9},
    {.normal = 17, .maya = maxLevel, .map = MapType::maya, .pearls = 300},
}};

void fillSlot(Game& game, const SlotSave& slot) {
    Database& database = game.database;
    // None of these calls is told the slot, so the caller must set `settings.gameNumber` first.
    game.database_methods.startDataBase();
    // Levels are won from 1 upwards without gaps: 8 marks levels 1 to 8, and 0 marks none.
    for (const auto& [campaign, won] : {std::pair{Campaign::normal, slot.normal}, {Campaign::maya, slot.maya}})
        for (int level = 1; level <= won; ++level)
            game.database_methods.changeLevelMode(level, LevelMode::played, campaign);
    database.save(keys::levelSelectMode, LevelSelectMode::normal);
    database.save(keys::levelType, slot.map);
    database.save(keys::totalPearls, slot.pearls);
    if (slot.firstPearlCaught) database.add(keys::pearlLevel0, 1);
    for (const MovieSpotEntry& spot : movieSpots()) database.save(keys::moviePending(spot.movie), !slot.moviesSeen);
}

} // namespace

std::string_view toText(Progress progress) {
    // The order must follow that of the enum. A value beyond it throws.
    return std::array{"early", "middle", "late"}.at(static_cast<std::size_t>(progress));
}

void prepareSaves(const Options& options, Progress progress) {
    if (progress == Progress::early) return;
    Driver driver{options, 1};
    Game& game = driver.game();
    // Waits until the game has given slot 1 a mode, so that the filling starts from a database
    // that is set up.
    driver.waitUntil([&] { return game.database.has(keys::gameMode, 1); });
    for (int number = 0; const SlotSave& slot : progress == Progress::middle ? middleSlots : lateSlots) {
        game.settings.gameNumber = ++number;
        fillSlot(game, slot);
    }
    game.database.commit();
}

} // namespace inkaroo::monkey
