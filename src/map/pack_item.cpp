#include "map/pack_item.h"

#include "map/map_links.h"
#include "shop/shop_items.h"
#include "shop/shop_popup.h"
#include "widgets/popups.h"

namespace inkaroo {
namespace {

constexpr double bubbleSize = 1.8;

} // namespace

PackItem::PackItem(SelectScreen& screen, const ShopItem& onSale, Vec2 at)
    : RoomItem(screen, onSale.imageURL, at, bubbleSize), pack(onSale) {}

bool PackItem::use() {
    // The packs are never recorded as owned; this is for goods that stay bought once paid for.
    if (links.shop_items.hasPurchased(pack.imageURL))
        links.popups.notify("you have already purchased this item!");
    else
        links.shop_popup.open(pack);
    return true;
}

} // namespace inkaroo
