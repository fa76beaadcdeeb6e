#pragma once

#include "platform/store_service.h"
#include "services/game_object.h"
#include "store/keys.h"

namespace inkaroo {

class ShopItems;
struct ShopItem;

// The game's only link to the device's store. A paid transaction is credited exactly once, to a slot in play, and is
// finished with the store only when its pearls are on the disk.
class Appstore : public GameObject {
public:
    // A second after the store's answer, and with whether it has just paid out its pack.
    Signal<const Transaction&, bool> answered;

    Appstore(const Context& context, ShopItems& items) : GameObject(context), shop_items(items) {}
    void initialize();

    // Only the phones have a store that knows the packs; elsewhere it fails.
    void purchase(const ShopItem& item);

private:
    void onStoreTransaction(const Transaction& transaction);
    void report(const Transaction& transaction);
    bool settle(const Transaction& transaction);
    bool slotInPlay() const;
    void settleWaiting();
    void finishCredited();

    ShopItems& shop_items;
    // Paid, and waiting for a slot to be entered.
    std::vector<Transaction> waiting;
    // Credited, and waiting for the disk.
    std::vector<Transaction> credited;
    Subscription slotWatch;
};

} // namespace inkaroo
