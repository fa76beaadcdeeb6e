#include "map/costume_item.h"

#include "frame/holders.h"
#include "map/select_screen.h"
#include "play/level_controller.h"
#include "util/ratio_pose.h"
#include "widgets/help_star.h"

namespace inkaroo {
namespace {

constexpr Vec2 markOffset{0, 50};
constexpr double wornAlpha = 0.3;

std::string itemKey(MapType room, int number) {
    const std::string prefix = room == MapType::shopHats         ? "shop_hats_"
                               : room == MapType::shopAccesoires ? "shop_accesoires_"
                                                                 : "shop_upgrades_";
    return prefix + std::to_string(number);
}

} // namespace

CostumeItem::CostumeItem(SelectScreen& screen, int number, Vec2 at)
    : RoomItem(screen, itemKey(screen.type, number), at, screen.type == MapType::shopUpgrades ? 1.5 : 1),
      itemIndex(number) {}

bool CostumeItem::use() {
    return true;
}

void CostumeItem::addSeal() {
    undress = holders.fxUnderInkoHolder->make<Image>("bump_undress.png", position() + markOffset);
    purchased = holders.fxUnderInkoHolder->make<Image>("shop_purchased_seal.png", position() + markOffset);
    showMark(purchased, undress, Ms{decoration.between(500, 1500)});
}

void CostumeItem::hideIfCurrentClothing(bool worn) {
    image->alpha = worn ? wornAlpha : 1;
    if (!purchased || undress->visible == worn) return;
    if (worn)
        showMark(undress, purchased);
    else
        showMark(purchased, undress);
}

void CostumeItem::showMark(const Ref<Image>& shown, const Ref<Image>& hidden, Ms delay) {
    hidden->visible = false;
    shown->visible = true;
    Pose{.scale = 0.01, .rotation = decoration.between(180, 560)}.applyTo(*shown);
    markTween = scope.tween(shown, ratioPose(engine, {.scale = 1, .rotation = 0}),
                            {Ms{decoration.between(1500, 2500)}, Ease::easeOutElastic, delay});
}

void CostumeItem::leaveForTryOn() {
    oldInko = links.inko.image->position() - links.inko.velocity();
    links.game_main.stopInkoAndLevelSelectScreen();
    links.inko.setMode(HeroMode::addToBuyPopUp);
    map.removeListeners();
}

void CostumeItem::onDressPopupClosed(bool bought) {
    Hero& inko = links.inko;
    inko.reset(HeroType::levelSelect, oldInko);
    map.camera.start();
    inko.tween = scope.tweenFrom(inko.image, {.y = -200}, {1100ms, Ease::easeOutBounce},
                                 [this] { links.game_main.nextMoveLevelSelect(); });
    links.help_star.stop();
    if (bought) addSeal();
}

} // namespace inkaroo
