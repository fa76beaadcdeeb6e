/*
 * Makes map items of two icons that are kept elsewhere. Each constructor adds its icon and listens
 * to the camera, so that the icon keeps up with the scrolling, and position() reads the place the
 * icon has at that moment. A touch plays a sound, bumps the hero and changes the screen after a
 * short wait.
 */
#include "map/entrances.h"

#include "editor/editor_icon.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "map/select_screen.h"
#include "services/sound_engine.h"
#include "shop/shop_icon.h"

namespace inkaroo {
namespace {

// A slower scroll leaves the turtle where it is.
constexpr double noticedScroll = 2;

} // namespace

ShopEntranceItem::ShopEntranceItem(SelectScreen& screen) : SelectItem(screen) {
    links.shop_icon.addIcon();
    // Gives the turtle its first place, as the listener acts only on scroll steps of more than 2
    // either way.
    links.shop_icon.checkXY(-screenHalfW, 0);
    const auto keepInView = [this](double step) {
        if (std::abs(step) > noticedScroll) links.shop_icon.checkXY(holders.camHolder->x, step);
    };
    scope.listen(map.camera.followed, keepInView).detach();
}

Vec2 ShopEntranceItem::position() const {
    return links.shop_icon.obj->image->position();
}

// The wait is not the squash's own, which a change of the turtle's place would cut short.
std::optional<MapBounce> ShopEntranceItem::react() {
    sound_engine.playSound("boing");
    links.shop_icon.obj->squash();
    // The shop is announced before the wait and shown after it.
    map.host.foreseeMap(MapType::shopMain);
    leaveAfter(ShopIcon::squashTime, [this] { map.host.showShop(MapType::shopMain); });
    return MapBounce::bump;
}

EditorEntranceItem::EditorEntranceItem(SelectScreen& screen) : SelectItem(screen) {
    const bool hops = map.type == MapType::normal;
    // On the normal map the icon hops, and is added one screen width to the left of the hero's
    // saved x.
    links.editor_icon.addIcon(hops ? settings.userData.inkoLevelSelect.x - screenW : screenHalfW, hops);
    scope.listen(map.camera.followed, [this](double) { links.editor_icon.follow(links.inko.image->x); }).detach();
}

Vec2 EditorEntranceItem::position() const {
    return links.editor_icon.image->position();
}

std::optional<MapBounce> EditorEntranceItem::react() {
    sound_engine.playSound("boing");
    leaveAfter(400ms, [this] { map.host.showEditor(); });
    return MapBounce::bump;
}

} // namespace inkaroo
