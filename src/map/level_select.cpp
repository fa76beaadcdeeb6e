/*
 * Builds the map that the database names and clears it away again. The hero is placed first, then
 * the screen is made, filled with levels, movie spots, pearl and ways out, and last its camera
 * starts. What gets added depends on which levels of the "normal" campaign have been played.
 * Taking down stops the modules around the map before the map itself, and also works when no map
 * was built.
 */
#include "map/level_select.h"

#include "editor/editor_icon.h"
#include "effects/background_fx.h"
#include "frame/map_pearls.h"
#include "frame/settings.h"
#include "hud/flying_pearls.h"
#include "hud/pearl_counter.h"
#include "hud/total_score.h"
#include "map/entrances.h"
#include "map/help_overlay.h"
#include "map/taxi_bubble.h"
#include "objects/pearl.h"
#include "platform/platform.h"
#include "services/sound_engine.h"
#include "shop/shop_icon.h"
#include "shop/shopkeeper.h"
#include "store/database.h"
#include "widgets/help_star.h"

namespace inkaroo {
namespace {

// The levels of the "normal" campaign that bring these onto the maps.
constexpr int movieSpotsLevel = 1;
constexpr int shopLevel = 3;
constexpr int taxiLevel = 4;
constexpr int editorLevel = 5;

// The first one has a screen of its own.
constexpr int firstRoamingPearl = 2;

} // namespace

LevelSelect::LevelSelect(const Context& context, const MapLinks& neighbours, HelpOverlay& tutorials, TaxiBubble& taxi)
    : GameObject(context), links(neighbours), help_overlay(tutorials), taxi_bubble(taxi) {
    // This listener is set up once and outlasts each single map, so it looks up the current `map`
    // when the taxi is boarded.
    scope.listen(taxi_bubble.boarded, [this] { map->removeListeners(); }).detach();
}

void LevelSelect::onCreate(MapHost& host, bool restoring) {
    const MapType type = database.levelType();
    const bool learning = database.load(keys::levelSelectMode) == LevelSelectMode::moveTutorial;
    links.help_star.stop(true);
    // During the tutorial the hero begins at a fixed place, otherwise where it was last saved on
    // the map.
    if (!restoring) links.inko.reset(HeroType::levelSelect, learning ? inkoStart : settings.userData.inkoLevelSelect);

    map.emplace(context(), links, host, type);
    map->scope.listen(map->itemEntered, [this] { help_overlay.destroy(); }).detach();
    // While the tutorial runs, the level bubbles are held back. They come through the callback
    // once it is finished.
    if (type == MapType::normal && learning)
        help_overlay.initTutorialMove([this] { map->addLevels(); });
    else
        map->addLevels();
    if (type == MapType::normal && played(movieSpotsLevel)) map->addMovieSpots();

    addMapPearl();
    links.totalScore.showScoreUi();
    links.pearlCounter.updateAndShowPearlCounter();

    if (!isShop(type)) addWaysOut();
    if (isShopRoom(type)) showRoomEffects();
    map->camera.start();
}

void LevelSelect::addWaysOut() {
    if (played(shopLevel)) map->selectItemList.add<ShopEntranceItem>(*map);
    if (platform.config.showLevelEditor && played(editorLevel)) map->selectItemList.add<EditorEntranceItem>(*map);
    // The taxi can come before its level is played, when that level's attention mark is set.
    if (played(taxiLevel) || database.load(keys::showAttention(Campaign::normal, taxiLevel)))
        taxi_bubble.init(map->host, map->camera);
}

bool LevelSelect::played(int normalLevel) {
    // Being open isn't enough: a level bought with pearls is stored as `open`, so buying level 5
    // doesn't bring the editor until it has been played.
    return database.load(keys::levelMode(Campaign::normal, normalLevel)) == LevelMode::played;
}

void LevelSelect::addMapPearl() {
    const int number = database.load(keys::pearlLevel0);
    // For 0 and 1 no pearl is put on the map, from 2 on it is.
    if (number >= firstRoamingPearl) links.pearl.addMapPearl(mapPearlArea(number, map->type));
}

void LevelSelect::showRoomEffects() {
    links.background_fx.showZoomBubbles();
    // The bubbles belong to every shop room, the explosion to the game room alone.
    if (map->type != MapType::shopGame) return;
    links.background_fx.showExplosion({324, 410}, ExplosionStyle::shopGame);
    sound_engine.playSound("explosion2");
}

void LevelSelect::destroy(bool keepScore) {
    links.help_star.stop(true);
    help_overlay.destroy();
    links.shop.destroy();
    links.shop_icon.stop();
    links.editor_icon.stop();
    links.showPearls.addAtOnce();
    links.pearl.destroy();
    if (!keepScore) {
        links.totalScore.hide();
        taxi_bubble.stop();
    }
    // `destroy` needs the screen still there, so the reset comes after it.
    if (map) map->destroy();
    map.reset();
}

} // namespace inkaroo
