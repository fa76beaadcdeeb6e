/*
 * Lets the hero take off a worn costume, put on an owned one, or try on one that is still for sale
 * in a buy popup. An owned item has two marks in the same place, a seal and an undress badge, and
 * shows one at a time. The map's outfitChanged signal makes the item compare itself with what is
 * worn and swap them. Trying on takes the hero out of the map, and the popup's callback brings the
 * hero back.
 */
#include "map/costume_item.h"

#include "frame/holders.h"
#include "map/select_screen.h"
#include "play/level_controller.h"
#include "shop/dress_costume.h"
#include "shop/dress_popup.h"
#include "shop/shop_items.h"
#include "util/ratio_pose.h"
#include "widgets/help_star.h"

namespace inkaroo {
namespace {

constexpr Vec2 markOffset{0, 50};
constexpr double wornAlpha = 0.3;
constexpr double upgradeBubbleSize = 1.5;

} // namespace

CostumeItem::CostumeItem(SelectScreen& screen, const Costume& onSale, Vec2 at)
    : RoomItem(screen, onSale.icon(), at, onSale.type == CostumeType::upg ? upgradeBubbleSize : 1), costume(onSale) {
    // The seal comes first, since hideIfCurrentClothing has no marks to swap without it.
    if (owned()) addSeal();
    hideIfCurrentClothing();
    scope.listen(map.outfitChanged, [this] { hideIfCurrentClothing(); }).detach();
}

bool CostumeItem::owned() const {
    return links.shop_items.hasPurchased(costume.id());
}

bool CostumeItem::use() {
    map.refreshOutfitMarks();
    if (links.dress_costume.has(costume)) {
        links.dress_costume.remove(costume);
    } else if (owned()) {
        links.dress_costume.add(costume);
    } else {
        // The purchase is still undecided when this returns; onDressPopupClosed finishes the job.
        tryOn();
        return false;
    }
    return true;
}

void CostumeItem::addSeal() {
    undress = holders.fxUnderInkoHolder->make<Image>("bump_undress.png", position() + markOffset);
    purchased = holders.fxUnderInkoHolder->make<Image>("shop_purchased_seal.png", position() + markOffset);
    // Starts with the seal showing, as if the costume were not worn.
    showMark(purchased, undress, Ms{decoration.between(500, 1500)});
}

void CostumeItem::hideIfCurrentClothing() {
    const bool worn = links.dress_costume.has(costume);
    image->alpha = worn ? wornAlpha : 1;
    // The badge is visible exactly when the costume is worn, so if the two agree the right mark is
    // already up and its spin is not started again. Without a seal there is no badge either, hence
    // the order of the tests.
    if (!purchased || undress->visible == worn) return;
    if (worn)
        showMark(undress, purchased);
    else
        showMark(purchased, undress);
}

void CostumeItem::showMark(const Ref<Image>& shown, const Ref<Image>& hidden, Ms delay) {
    hidden->visible = false;
    shown->visible = true;
    // Applied at once, so that the mark is only a dot while the delay runs.
    Pose{.scale = 0.01, .rotation = decoration.between(180, 560)}.applyTo(*shown);
    markTween = scope.tween(shown, ratioPose(engine, {.scale = 1, .rotation = 0}, map.itemSize),
                            {Ms{decoration.between(1500, 2500)}, Ease::easeOutElastic, delay});
}

void CostumeItem::tryOn() {
    // One step back along the hero's path: at (300, 400) with a velocity of (5, -2), the hero
    // returns to (295, 402).
    oldInko = links.inko.image->position() - links.inko.velocity();
    links.game_main.stopInkoAndLevelSelectScreen();
    links.inko.setMode(HeroMode::addToBuyPopUp);
    map.removeListeners();
    if (costume.type == CostumeType::upg)
        links.help_star.init(std::string{costume.description}, {.delay = 400ms, .scale = 0.7, .yOffset = 620});
    links.dress_popup.open(costume, scope.guard([this](bool bought) { onDressPopupClosed(bought); }));
}

void CostumeItem::onDressPopupClosed(bool bought) {
    Hero& inko = links.inko;
    // The hero is put back in place before the tween, which drops in from y -200 to that place.
    // The next move begins only after the landing.
    inko.reset(HeroType::levelSelect, oldInko);
    map.camera.start();
    inko.tween = scope.tweenFrom(inko.image, {.y = -200}, {1100ms, Ease::easeOutBounce},
                                 [this] { links.game_main.nextMoveLevelSelect(); });
    links.help_star.stop();
    if (bought) addSeal();
    map.refreshOutfitMarks();
}

} // namespace inkaroo
