#pragma once

#include "widgets/popup_handle.h"

namespace inkaroo {

class Appstore;
class Popups;
class ShopCongrats;
struct ShopItem;
struct Transaction;

// Offers a pack of pearls, and holds the game under a curtain while the store has the word.
class ShopPopup : public GameObject {
public:
    struct Links {
        Popups& popups;
        Appstore& appstore;
        ShopCongrats& shop_congrats;
    };

    ShopPopup(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

    // The item must be one of `shop_items.items`.
    void open(const ShopItem& item);

private:
    void buyInAppStore(const ShopItem& item);
    void appstoreCallback(const ShopItem& item, const Transaction& transaction, bool credited);
    void destroy();

    Links links;
    PopupHandle popup;
    Owned<Box> curtain;
    Subscription answers;
};

} // namespace inkaroo
