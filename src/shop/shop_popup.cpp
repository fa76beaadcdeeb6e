/*
 * Shows the card for one pack of pearls and sees its purchase through. Pressing confirm hands the
 * pack to the store and leaves the card open; the store's answer closes it, as does the cancel
 * button.
 */
#include "shop/shop_popup.h"

#include "platform/platform.h"
#include "shop/appstore.h"
#include "shop/buy_card.h"
#include "shop/shop_congrats.h"
#include "shop/shop_items.h"
#include "widgets/popups.h"

namespace inkaroo {
namespace {

constexpr Vec2 cardCentre{330, 600};
constexpr Vec2 iconRest{cardCentre.x, 520};
constexpr Vec2 buyButtonTop{cardCentre.x, 630};
// The close button's centre lies its own width right of this.
constexpr Vec2 closeButtonFrom{367, 474};

} // namespace

void ShopPopup::open(const ShopItem& item) {
    // Both callbacks keep a reference to the item, so it has to outlive the card.
    const auto onAnswer = [this, &item](const Transaction& transaction, bool credited) {
        appstoreCallback(item, transaction, credited);
    };
    // Listens before there is a button to press, so that no answer can come too early.
    answers = scope.listen(links.appstore.answered, onAnswer);

    const auto onButton = [this, &item](PopupButton button) {
        button == PopupButton::confirm ? buyInAppStore(item) : destroy();
    };
    popup = openBuyCard(links.popups, decoration, cardCentre, onButton).popup;

    const Ref<Image> icon = popup->group->add<Image>(item.imageURL + ".png", iconRest);
    icon->setScale(1.8);
    popup->scope.tweenFrom(icon, {.y = -500}, {800ms, Ease::easeOutBounce}).detach();

    popup->confirm.image->setPosition(buyButtonTop);
    const Ref<Image>& close = popup->cancel.image;
    close->setPosition(closeButtonFrom + Vec2{close->contentBounds().width, 0});
    close->toFront();
}

void ShopPopup::buyInAppStore(const ShopItem& item) {
    // Only phones get the curtain, which `destroy` lifts together with the card.
    if (isPhone(platform.system.name())) curtain = links.popups.newCurtain();
    links.appstore.purchase(item);
}

void ShopPopup::appstoreCallback(const ShopItem& item, const Transaction& transaction, bool credited) {
    // A late payment for the other pack says nothing about this one.
    if (transaction.paid() && !item.soldAs(transaction.productId)) return;
    // An answer without payment gets this far for either pack. It closes the card, and only
    // credited pearls are celebrated.
    if (credited) links.shop_congrats.show(item.imageURL);
    destroy();
}

void ShopPopup::destroy() {
    answers = {};
    curtain = {};
    popup = {};
}

} // namespace inkaroo
