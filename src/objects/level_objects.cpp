/*
 * Fills a level from its table, stacks the items in the display layers and clears them all again.
 * Each kind keeps its own roster; this code only walks over them in a chosen order. Call
 * resetDepths after addItems, as it stacks just the items that are in play by then.
 */
#include "objects/level_objects.h"

#include "actors/hero.h"
#include "effects/background_fx.h"
#include "frame/holders.h"

namespace inkaroo {
namespace {

constexpr std::string_view hotBackground = "background05.png";

template <class Item>
void stack(const Kind<Item>& kind, const Ref<Group>& layer) {
    // Spent items are left where they are. A carried key is one of them, so restacking does not
    // pull it out of the hero's group.
    for (const auto& item : kind.itemList) layer->insert(item->image);
}

} // namespace

LevelObjects::LevelObjects(const Context& context, const ObjectLinks& objectLinks)
    : GameObject(context), links(objectLinks) {
    // The list is built at each call, so it holds the fish in play at that moment. The callback
    // captures `this` and must not run once this object is gone.
    links.background_fx.burb.liveFish = [this] {
        std::vector<Ref<Node>> images;
        for (const auto& item : fish.itemList) images.emplace_back(item->image);
        return images;
    };
}

void LevelObjects::addItems(const LevelData& level) {
    const auto addAll = [](auto& kind, const auto& entries, auto... details) {
        for (const auto& entry : entries) kind.onAdd(entry, details...);
    };
    addAll(fish, level.fish);
    addAll(fish_robot, level.robotfish);
    addAll(boss, level.boss);
    addAll(cannon, level.cannon);
    addAll(gun, level.gun);
    addAll(jellyfish, level.jellyfish);
    addAll(key, level.keys);
    addAll(door, level.doors);
    // The background is compared once, and the result goes to each wall as an extra constructor
    // argument.
    addAll(wall, level.walls, level.background == hotBackground);
    addAll(worm, level.worm);
}

void LevelObjects::resetDepths() {
    stack(wall, holders.spriteHolder);
    stack(door, holders.spriteHolder);
    stack(worm, holders.spriteHolder);
    stack(jellyfish, holders.spriteHolder);
    stack(fish, holders.spriteHolder);
    // A gun that is not lying keeps its present parent and depth.
    for (const auto& item : gun.itemList)
        if (item->lying()) holders.spriteHolder->insert(item->image);

    stack(boss, holders.inkoHolder);
    holders.inkoHolder->insert(links.inko.image);
    stack(cannon, holders.inkoHolder);
    stack(key, holders.inkoHolder);
    stack(fish_robot, holders.inkoHolder);
}

void LevelObjects::destroy() {
    const auto destroyAll = [](auto&... modules) { (modules.destroy(), ...); };
    // The comma fold runs from left to right, so the kinds are emptied in the order written here,
    // with the pearl last.
    destroyAll(fish, wall, worm, jellyfish, key, door, boss, cannon, gun, fish_robot, bullet, links.hit, pearl);
}

} // namespace inkaroo
