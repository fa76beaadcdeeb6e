/*
 * Links a tap to the item under it and tests for contact while the hero moves there. `checkTapXY`
 * remembers tap and item, `checkCollisionOn` starts the test in each frame, and a hit ends it and
 * lets the item react. The item's answer decides whether and where the hero bounces.
 */
#include "map/map_contacts.h"

#include "map/map_links.h"
#include "map/select_item.h"
#include "play/level_controller.h"
#include "util/collision.h"

namespace inkaroo {
namespace {

// In hit radii.
constexpr double bounceDistance = 2.5;

} // namespace

MapContacts::MapContacts(const Context& context, const MapLinks& neighbours, const Roster<SelectItem>& items,
                         double radius)
    : GameObject(context), links(neighbours), selectItemList(items), hitRadius(radius) {
    scope.listen(links.game_main.mapTapQueued, [this](Vec2 tap) { checkTapXY(tap); }).detach();
    scope.listen(links.game_main.mapMoveStarted, [this](Vec2 target) { checkCollisionOn(target); }).detach();
}

void MapContacts::checkTapXY(Vec2 tap) {
    disarm();
    linkedTap = tap;
    linkedItem = nullptr;
    // The loop runs to its end, so where hit areas overlap the last item in the roster wins.
    for (const auto& item : selectItemList)
        if (distance(*item, tap) <= hitRadius) linkedItem = item.get();
}

void MapContacts::checkCollisionOn(Vec2 target) {
    // A move to an earlier tap has another target and starts no test.
    if (linkedItem && target == linkedTap) contactTest = scope.eachFrame([this] { testContact(); });
}

double MapContacts::distance(const SelectItem& item, Vec2 point) {
    // Dividing by the size shrinks the hit area with the picture: at size 0.5 a distance of 25
    // counts as 50.
    return roundDistance(point - item.position(), item.widening()) / item.size();
}

void MapContacts::testContact() {
    Hero& inko = links.inko;
    const Vec2 itemAt = linkedItem->position();
    if (distance(*linkedItem, inko.image->position()) >= hitRadius) return;

    // This lies back along the hero's heading, 125 from the item for a hit radius of 50.
    const Vec2 behind = itemAt - polar(inko.image->rotation, bounceDistance * hitRadius);
    disarm();
    // The link is cleared before `react` runs, so one contact can't set the item off twice.
    if (const auto bounce = std::exchange(linkedItem, nullptr)->react())
        inko.levelBounceTween(*bounce, *bounce == MapBounce::levelEntered ? itemAt : behind);
    links.game_main.clearBubbleList();
}

} // namespace inkaroo
