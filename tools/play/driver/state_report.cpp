/*
 * Turns the running game into JSON. The state report gathers one value from each part of the game,
 * with null where there is nothing to tell, so its top-level keys are the same in every report.
 * The scene report lists what the driver finds on screen, in the same bottom to top order.
 */
#include "driver/driver.h"
#include "driver/reports.h"

namespace inkaroo {
namespace {

// A default Json is null, which sets "nothing" apart from a text.
Json textOrNull(std::string_view text) {
    return text.empty() ? Json{} : Json(text);
}

Json liveReport(const Census& live) {
    return {{"nodes", live.nodes}, {"tweens", live.tweens}, {"timers", live.timers}, {"handlers", live.handlers}};
}

template <class Item>
Json placesOf(const Roster<Item>& items) {
    // Made an array at once, so that a kind without items reads [] and not null.
    Json places = Json::array();
    for (const auto& item : items)
        places.push_back({{"x", item->image->x}, {"y", item->image->y}, {"rotation", item->image->rotation}});
    return places;
}

// Under the keys of a level's table.
Json itemsReport(const LevelObjects& objects) {
    return {{"fish", placesOf(objects.fish.itemList)},  {"robotfish", placesOf(objects.fish_robot.itemList)},
            {"boss", placesOf(objects.boss.itemList)},  {"cannon", placesOf(objects.cannon.itemList)},
            {"gun", placesOf(objects.gun.itemList)},    {"jellyfish", placesOf(objects.jellyfish.itemList)},
            {"keys", placesOf(objects.key.itemList)},   {"doors", placesOf(objects.door.itemList)},
            {"walls", placesOf(objects.wall.itemList)}, {"worm", placesOf(objects.worm.itemList)},
            {"pearl", placesOf(objects.pearl.itemList)}};
}

Json heroReport(const Hero& hero) {
    // Null until the hero has an image, which all the rest reads from.
    if (!hero.image) return {};
    // In a cannon, its place and heading are the cannon's.
    Ref<Group> figure = hero.image;
    if (hero.mode() == HeroMode::inCannon) figure = figure->parent();
    return {{"x", figure->x}, {"y", figure->y}, {"rotation", figure->rotation}, {"mode", toText(hero.mode())}};
}

Json chestReport(const Chest& chest) {
    // A chest that exists but is hidden is reported as null too, like one that is missing.
    if (!chest.image || !chest.image->visible) return {};
    return {{"x", chest.position().x}, {"y", chest.position().y}, {"mode", toText(chest.mode())}};
}

} // namespace

Json stateReport(Driver& driver) {
    Game& game = driver.game();
    // Null when no popup is open.
    const Popup* popup = game.popups.top();

    Json state;
    state["frame"] = game.engine.frame();
    state["mode"] = textOrNull(toText(game.settings.mode));
    state["loading"] = game.loader.getLoading();
    // The level type is looked up in the database only once a game number is set; before that it
    // is null.
    state["levelType"] = game.settings.gameNumber ? Json(toText(game.database.levelType())) : Json{};
    state["items"] = itemsReport(game.level_objects);
    state["level"] = game.result_vars.currentLevel;
    state["moves"] = game.game_main.playState().moves;
    state["hero"] = heroReport(game.inko);
    state["chest"] = chestReport(game.finish);
    state["popup"] = popup ? Json(popup->text->text()) : Json{};
    state["music"] = textOrNull(game.sound_engine.playingMusic());
    // This empties the driver's list, so each report holds just the sounds since the last one, and
    // asking twice without a frame between gives an empty list the second time. It is also why
    // this report needs a driver that it may change.
    state["sounds"] = driver.takeSounds();
    state["live"] = liveReport(game.engine.census());
    state["movie"] = textOrNull(driver.device().movies().file());
    state["exited"] = driver.device().exited();
    return state;
}

// Each entry has its name under "text" or "file", depending on its kind. The place is the centre,
// not the corner, and so can be tapped as it stands: bounds with x 100 and width 40 report x 120.
Json sceneReport(const Driver& driver) {
    Json entries = Json::array();
    for (const auto& [name, isText, bounds] : driver.scene())
        entries.push_back({{isText ? "text" : "file", name},
                           {"x", bounds.centre().x},
                           {"y", bounds.centre().y},
                           {"width", bounds.width},
                           {"height", bounds.height}});
    return {{"scene", entries}};
}

} // namespace inkaroo
