#pragma once

#include "map/room_item.h"

namespace inkaroo {

struct ShopItem;

// A pack of pearls in the shop's game room. It can be bought any number of times.
class PackItem : public RoomItem {
public:
    PackItem(SelectScreen& screen, const ShopItem& onSale, Vec2 at);

private:
    bool use() override;

    const ShopItem& pack;
};

} // namespace inkaroo
