#pragma once

#include "map/room_item.h"

namespace inkaroo {

// A pack of pearls in the shop's game room. It can be bought any number of times.
class PackItem : public RoomItem {
public:
    PackItem(SelectScreen& screen, int number, Vec2 at);

private:
    bool use() override;

    std::string key;
};

} // namespace inkaroo
