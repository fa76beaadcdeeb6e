#include "map/pack_item.h"

namespace inkaroo {
namespace {

constexpr double bubbleSize = 1.8;

std::string packKey(int number) {
    return "shop_game_" + std::to_string(number);
}

} // namespace

PackItem::PackItem(SelectScreen& screen, int number, Vec2 at)
    : RoomItem(screen, packKey(number), at, bubbleSize), key(packKey(number)) {}

bool PackItem::use() {
    return true;
}

} // namespace inkaroo
