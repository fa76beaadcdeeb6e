/*
 * Opens a popup and moves its background into a group of its own, so that the card can spin into
 * place while the buttons, left outside that group, do not turn with it.
 */
#include "shop/buy_card.h"

#include "widgets/popups.h"

namespace inkaroo {

BuyCard openBuyCard(Popups& popups, Random& random, Vec2 centre, PopupListener listener) {
    PopupHandle popup = popups.open({.width = buyCardSide,
                                     .backgroundHeight = buyCardSide,
                                     .confirmButton = "shop_popup_buy.png",
                                     .retainRatio = false},
                                    std::move(listener));

    const Ref<Group> card = popup->group->add<Group>(centre);
    card->toBack();
    card->insert(popup->background);
    // Inside the card, positions count from the card's centre, so the background is put back to
    // zero there.
    Pose{.position = Vec2{}, .rotation = 0}.applyTo(*popup->background);
    // Starts upside down and settles about one degree off level, to either side.
    card->rotation = 180 * random.sign();
    popup->swing = {};
    popup->scope.tween(card, {.rotation = random.sign()}, {3000ms, Ease::easeOutElastic}).detach();

    popup->confirm.transition = {};
    popup->confirm.image->setAnchor(anchor::top);
    popup->cancel.transition = {};
    popup->cancel.image->setAnchor(anchor::centre);
    popup->cancel.image->retainRatio();
    return {std::move(popup), card};
}

} // namespace inkaroo
