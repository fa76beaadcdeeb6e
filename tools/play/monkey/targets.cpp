/*
 * Reads the game's present state into places worth touching, and keeps nothing between calls.
 * goals() asks from the top down, dialog, popup, map and then level, and answers points in content
 * units; controls() walks the scene tree for rectangles that listen. A point may be listed more
 * than once, which gives it a larger share of a random pick. Either list can be empty, and the
 * caller has to allow for that.
 */
#include "monkey/targets.h"

#include "monkey/places.h"

#include <algorithm>

namespace inkaroo::monkey {
namespace {

using Points = std::vector<Vec2>;

constexpr Vec2 creatureSeat{320, 340};

void collectControls(const Node& node, std::vector<Rect>& found) {
    // Leaving here drops the children too, so nothing inside a hidden or clear group is found,
    // even if it is visible itself.
    if (!node.visible || (node.alpha <= 0 && !node.touchableWhenClear)) return;
    if (node.touchHandlers.size() > 0 && node.contentBounds().overlaps(contentArea))
        found.push_back(node.contentBounds());
    // A group is searched whether or not it listens itself, so both it and its children may be
    // listed.
    if (const Group* group = node.asGroup())
        for (const auto& child : group->children()) collectControls(*child, found);
}

template <class... Kinds>
void addItems(Points& points, const Kinds&... kinds) {
    const auto add = [&](const auto& kind) {
        for (const auto& item : kind.itemList) points.push_back(item->image->localToContent());
    };
    (add(kinds), ...);
}

// What is one of a kind must not drown among the levels.
std::size_t appeal(const SelectScreen& map, const SelectItem& item) {
    // The answer is how many times the item is listed. Among 17 plain levels, an item that is no
    // level takes 3 of 20 entries. Positions count from 0 and levels from 1, hence the + 1.
    const auto place = std::ranges::find(map.layout.posList, item.position());
    if (place == map.layout.posList.end()) return 3;
    return map.type == MapType::maya && place - map.layout.posList.begin() + 1 == vodadaLevel ? 10 : 1;
}

Points mapGoals(Game& game) {
    Points points;
    if (const auto& map = game.level_select.map)
        for (const auto& item : map->selectItemList) points.insert(points.end(), appeal(*map, *item), item->position());
    if (game.taxi_bubble.sign) points.push_back(game.taxi_bubble.sign->boardingPoint());
    if (game.help_overlay.moveTutorial) {
        points.push_back(MoveTutorial::circleAt);
        for (const auto& bubble : game.help_overlay.moveTutorial->fishBubbles) points.push_back(bubble->position());
    }
    // The points so far are in map units and need the camera's shift. The pearls come after it
    // because localToContent() has already placed them on the screen; shifted again, they would be
    // missed.
    for (Vec2& point : points) point.x += game.holders.cameraOffset();
    addItems(points, game.level_objects.pearl);
    return points;
}

Points levelGoals(Game& game) {
    const LevelObjects& objects = game.level_objects;
    Points points;
    addItems(points, objects.fish, objects.fish_robot, objects.boss, objects.key);
    // The chest is a goal only once no fish, robot, boss or key is left. Until then the helpers
    // and obstacles below join the list, and they never appear beside the chest.
    if (points.empty()) return {game.finish.position()};
    addItems(points, objects.cannon, objects.gun, objects.door, objects.worm, objects.pearl);
    return points;
}

Points bonusGoals(Game& game) {
    const auto& round = game.mini_game.round;
    // Without a round the bonus is a feeding, and its single goal is the creature.
    if (!round) return {creatureSeat};
    Points points;
    for (const auto& gift : round->gifts) points.push_back(gift->group->position());
    for (const auto& shell : round->shells) points.push_back(shell->group->position());
    return points;
}

Points popupGoals(const Popup& popup) {
    Points points;
    // A popup needn't have all three buttons; one without an image isn't there to tap.
    for (const Popup::Button* button : {&popup.ok, &popup.cancel, &popup.confirm})
        if (button->image) points.push_back(button->image->contentBounds().centre());
    return points;
}

Points dialogGoals(const Driver& driver) {
    Points points;
    for (const std::string_view label : dialogButtons)
        if (const auto bounds = driver.find(label)) points.push_back(bounds->centre());
    return points;
}

} // namespace

std::vector<Rect> controls(Game& game) {
    std::vector<Rect> found;
    collectControls(*game.engine.stage(), found);
    return found;
}

std::vector<Vec2> goals(Driver& driver) {
    Game& game = driver.game();
    if (driver.device().showsDialog()) return dialogGoals(driver);
    if (const Popup* popup = game.popups.top()) return popupGoals(*popup);
    // With the options open, the map's goals are withheld.
    if (game.ui.mapScreen && !game.ui.mapScreen->optionsShown()) return mapGoals(game);
    if (game.settings.mode == ScreenMode::inGame)
        return game.mini_game.activated() ? bonusGoals(game) : levelGoals(game);
    if (game.settings.mode == ScreenMode::waitEndGame) return {game.finish.position()};
    return {};
}

} // namespace inkaroo::monkey
