#include "map/pack_item.h"

#include "map/map_links.h"
#include "shop/shop_items.h"
#include "shop/shop_popup.h"

namespace inkaroo {
namespace {

constexpr double bubbleSize = 1.8;

} // namespace

PackItem::PackItem(SelectScreen& screen, const ShopItem& onSale, Vec2 at)
    : RoomItem(screen, onSale.imageURL, at, bubbleSize), pack(onSale) {}

bool PackItem::use() {
    links.shop_popup.open(pack);
    return true;
}

} // namespace inkaroo
