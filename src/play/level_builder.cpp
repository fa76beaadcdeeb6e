/*
 * Puts a level together from its table and takes it apart again. The table comes from the
 * campaign's data or, for the test level, from `testLevelData`, which has to be filled before any
 * call with that number. The scenery is set first, then the hero and the chest, then the items,
 * and the depths are settled once everything is in place.
 */
#include "play/level_builder.h"

#include "actors/chest.h"
#include "actors/hero.h"
#include "effects/backdrop.h"
#include "effects/background_fx.h"
#include "frame/loader.h"
#include "frame/result_vars.h"
#include "hud/energy_bars.h"
#include "objects/level_objects.h"
#include "services/sound_engine.h"
#include "store/database.h"

namespace inkaroo {
namespace {

// Levels hold pearls once the slot has caught its first on the map, and so has come to the second.
constexpr int secondMapPearl = 2;

} // namespace

LevelBuilder::LevelBuilder(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

LevelData LevelBuilder::addLevel(int level) {
    LevelData table = loadTable(level);
    links.background_fx.startBackgroundFX(table.background, table.reflection);
    links.backdrop.addBackground(table.background);
    sound_engine.nextMusic = table.music;

    links.inko.reset(HeroType::gameplay, table.start);
    links.finish.reset(table.finish);
    links.finish.resetHitItems();
    if (level != testLevelID) {
        // With a stored 1 the level is built without pearls, with 2 it gets them. The test level
        // skips both this and the movie.
        if (database.load(keys::pearlLevel0) >= secondMapPearl) links.objects.pearl.onAdd(level, table.pearlModes);
        links.result_vars.nextMovie = table.movie;
    }
    links.objects.addItems(table);
    if (!table.boss.empty()) links.energyBars.addEnergyBar();
    links.objects.resetDepths();
    return table;
}

void LevelBuilder::readyBackground(Loader& loader, int level) {
    links.backdrop.readyNext(loader, backgroundOf(level));
}

void LevelBuilder::foreseeBackground(Loader& loader, int level) const {
    loader.foresee(backgroundOf(level));
}

std::string_view LevelBuilder::backgroundOf(int level) const {
    // An empty `testLevelData` makes `value()` throw.
    if (level == testLevelID) return testLevelData.value().background;
    return getBackground(database.campaign(), level).value();
}

LevelData LevelBuilder::loadTable(int level) {
    if (level == testLevelID) return testLevelData.value();
    // The table may draw on the game's random numbers, so the caller should keep the one returned
    // by `addLevel` rather than load it again.
    return getData(database.campaign(), level, [this] { return rules.fraction(); }).value();
}

// The backdrop is not touched and stays on show until another one replaces it.
void LevelBuilder::destroyItems() {
    links.objects.destroy();
    links.background_fx.stopBackgroundFX();
    links.finish.hideImage();
}

} // namespace inkaroo
