/*
 * Builds the slot screen and the maps in steps run by the builder, behind the loader's graphics. A
 * chosen slot leads through buildSlotEntry() and finishSlotEntry() to showMap(), with a movie in
 * between if one is still pending. showMap() reads the saved level type, so that must be set
 * before the call. Its steps clear the old level, build the new screen and reveal it, in that
 * order.
 */
#include "screens/screen_switcher.h"

#include "actors/hero.h"
#include "effects/backdrop.h"
#include "effects/background_fx.h"
#include "frame/loader.h"
#include "frame/settings.h"
#include "hud/pearl_counter.h"
#include "hud/total_score.h"
#include "map/map_backdrop.h"
#include "play/level_controller.h"
#include "screens/app_events.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "shop/dress_costume.h"
#include "shop/shop_icon.h"
#include "shop/shopkeeper.h"
#include "store/database.h"
#include "store/database_methods.h"

namespace inkaroo {
namespace {

// The hero's starting point in a shop room; all rooms but one share the same spot.
constexpr Vec2 roomStart(MapType room) {
    return room == MapType::shopAccesoires ? Vec2{559, 514} : Vec2{320, 700};
}

// MapScreen asks PearlIntro::due() again when it is built, so the pearl level must not change in
// between if music and screen are to match.
std::string_view mapMusic(Database& database) {
    if (isShop(database.levelType())) return "music_shop";
    return PearlIntro::due(database) ? "music_8bitbeat" : "music_intro";
}

// Played at a slot's first entry, before its map.
SaveKey<bool> firstMovie() {
    return keys::moviePending("movie1");
}

} // namespace

void ScreenSwitcher::showSlots() {
    beginSwitch(ScreenMode::showGameSelectScreen);
    links.totalScore.hide();
    links.pearlCounter.hidePearlCounterAtOnce();
    links.loader.showGraphics();
    builder.run({[this] { buildSlotScreen(); }});
    sound_engine.playMusic("music_gameselect");
    links.inko.setVisibleFalse();
}

void ScreenSwitcher::buildSlotScreen() {
    links.inko.resetGameSelect();
    links.dress_costume.removeAll();
    SlotScreen& screen = slotScreen.emplace(context(), links);
    screen.scope.listen(screen.chosen, [this](bool firstStart) { buildSlotEntry(firstStart); }).detach();
    links.loader.hideGraphics();
}

void ScreenSwitcher::buildSlotEntry(bool firstStart) {
    builder.run({
        [this, firstStart] {
            // A new slot has no sound switch yet.
            if (!firstStart) sound_engine.initVolumes();
            sound_engine.playSound("button", firstStart);
            links.background_fx.resetAllBubble();
            links.loader.showGraphics();
        },
        [this] {
            // The column texts are set through fonts, so destroy() blanks them before the screen
            // itself is freed.
            slotScreen->destroy();
            slotScreen.reset();
        },
        [this, firstStart] {
            // The database has to be started before the volumes are read, because it is what gives
            // a new slot its settings.
            if (firstStart) {
                links.database_methods.startDataBase();
                sound_engine.initVolumes();
            }
            links.totalScore.init();
            // A movie that comes first needs the memory more.
            if (!database.load(firstMovie())) foreseeMap(database.levelType());
        },
        [this] { links.dress_costume.load(); },
        [this] { links.pearlCounter.initPearlCounter(); },
        [this] { handleAppEvents(context(), links.sys, links.playTimer); },
        [this] { finishSlotEntry(); },
    });
}

void ScreenSwitcher::finishSlotEntry() {
    if (!database.load(firstMovie())) return showMap();
    // Cleared before the movie starts, so breaking it off does not bring it back at the next
    // entry.
    database.save(firstMovie(), false);
    playMovie("movie1.mp4", [this] { showMap(); });
}

void ScreenSwitcher::foreseeMap(MapType type) {
    links.loader.foresee(mapBackdropFile(type));
}

void ScreenSwitcher::showMap() {
    beginSwitch(ScreenMode::showSelectScreen);
    links.loader.showGraphics();
    // Read once and captured by the steps, so they all work on the same map even if the saved type
    // changes while they run.
    const MapType type = database.levelType();
    // The map's backdrop is large: it takes the frames of the build to decode and upload.
    links.backdrop.readyNext(links.loader, mapBackdropFile(type));

    sound_engine.playMusic(mapMusic(database));
    if (type == MapType::shopMain) links.inko.setVisibleFalse();
    // Overwrites the hero's position at each entry to a room. For the shop's entrance showShop()
    // sets it instead.
    if (isShopRoom(type)) {
        settings.userData.inkoLevelSelect = roomStart(type);
        analytics_utils.logEvent(std::string{toText(type)} + " item_select_screen");
    }

    // The list grows by one step for the shop's entrance: three steps for a usual map, four there.
    // revealMap() has to stay last, since it needs the finished mapScreen and takes the loader's
    // graphics away.
    std::deque<Callback> steps{[this] { clearLevel(); }, [this, type] { buildMap(type); }};
    if (type == MapType::shopMain) steps.emplace_back([this] { links.dress_costume.save(); });
    steps.emplace_back([this] { revealMap(); });
    builder.run(std::move(steps));
}

void ScreenSwitcher::clearLevel() {
    links.background_fx.resetAllBubble();
    links.game_main.destroyGame();
}

void ScreenSwitcher::buildMap(MapType type) {
    settings.levelSelectDisabled = false;
    showMapBackdrop(links.backdrop, type);
    // Another slot may have left it behind.
    if (isShop(type) || database.load(keys::pearlLevel0) == 0) links.shop_icon.destroy();

    MapScreen& screen = mapScreen.emplace(context(), links, *this);
    // Listening in the new screen's own scope ties the connection to that screen, so a later map
    // starts with just its own.
    screen.scope.listen(screen.backWanted, [this] { backFromMap(); }).detach();

    if (type == MapType::shopMain) {
        links.shop.initialize();
        analytics_utils.logEvent("screen_shop");
    }
    if (!isShop(type)) analytics_utils.logEvent(std::string{toText(type)} + " screen_level_map");
}

void ScreenSwitcher::revealMap() {
    // The bubbles start only now, when the screen is about to be seen.
    mapScreen->breath.startAfterPause();
    sound_engine.playSound("cinemaSwoosh");
    links.game_main.nextMoveLevelSelect();
    links.loader.hideGraphics();
}

} // namespace inkaroo
