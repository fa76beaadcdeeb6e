/*
 * Ends a visit to the map in one of two ways, after a plain delay or with the item's picture
 * spinning away. Both shut down the map's input first, then save the hero's spot, and then run the
 * caller's callback.
 */
#include "map/select_item.h"

#include "map/map_position.h"
#include "map/select_screen.h"
#include "play/level_controller.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

// In hit radii: the hero comes back out of reach of what it entered.
constexpr double returnDistance = 1.9992;

} // namespace

SelectItem::SelectItem(SelectScreen& screen) : GameObject(screen.context()), map(screen), links(screen.links) {}

void SelectItem::suspendMap() {
    map.host.hideMapButtons();
    links.game_main.leaveMap();
}

void SelectItem::leaveAfter(Ms delay, Callback next) {
    suspendMap();
    const auto leave = [this, then = std::move(next)] {
        saveMapPosition(context(), links.inko.image->position());
        then();
    };
    scope.after(delay, leave).detach();
}

Tween SelectItem::swallowHero(const Ref<Node>& image, Callback next) {
    suspendMap();
    sound_engine.playSound("drain");
    map.itemEntered.emit();

    // Reckoned at contact and captured by value, so a turn of the hero during the 500 ms changes
    // nothing. With a hit radius of 50 it lies 99.96 units from the item, against the hero's
    // heading.
    const Vec2 spot = position() - polar(links.inko.image->rotation, returnDistance * map.layout.hitRadius);
    return scope.tween(image, {.scale = 0.001, .rotation = 720}, {500ms, Ease::easeIn},
                       [this, spot, then = std::move(next)] {
                           saveMapPosition(context(), spot);
                           then();
                       });
}

} // namespace inkaroo
