#pragma once

#include "platform/config.h"
#include "services/game_object.h"

#include <array>
#include <set>

namespace inkaroo {

class Firework;
class PearlCounter;

// A pack of pearls, sold for money any number of times.
struct ShopItem {
    // Without ".png".
    std::string imageURL;
    int pearls = 0;
    ProductIds product;

    bool soldAs(std::string_view productId) const {
        return productId == product.appleId || productId == product.googleId;
    }
};

// The pearl packs on sale, and the costumes that are owned. Those belong to the installation, not to a slot.
class ShopItems : public GameObject {
public:
    // In the order of the game room.
    const std::array<ShopItem, 2> items;

    ShopItems(const Context& context, PearlCounter& counter, Firework& sparks);
    void init();

    // Also saves it.
    void addPurchased(const std::string& id);
    bool hasPurchased(const std::string& id) const { return purchased.contains(id); }

    // Null for a product that is none of the packs.
    const ShopItem* findProduct(std::string_view productId) const;
    // Saves them at once; only the counter takes its time.
    void addPearls(int count);

private:
    PearlCounter& pearlCounter;
    Firework& firework;
    std::set<std::string> purchased;
    Tween counting;
};

} // namespace inkaroo
