/*
 * Keeps the packs of pearls and the ids of the costumes that are owned. The ids live twice, as a
 * comma-separated text in the database and as a set for quick lookup. `init` fills the set from
 * the text, and `addPurchased` extends both.
 */
#include "shop/shop_items.h"

#include "effects/firework.h"
#include "frame/settings.h"
#include "hud/pearl_counter.h"
#include "platform/platform.h"
#include "store/database.h"
#include "util/strings.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr Ms timePerPearl = 15ms;
// Beside the pearl counter.
constexpr Vec2 sparkOrigin{600, 40};
constexpr double sparkSpread = 140;

} // namespace

ShopItems::ShopItems(const Context& context, PearlCounter& counter, Firework& sparks)
    : GameObject(context), items{{{.imageURL = "shop_game_1", .pearls = 200, .product = platform.config.pearls200},
                                  {.imageURL = "shop_game_2", .pearls = 100, .product = platform.config.pearls100}}},
      pearlCounter(counter), firework(sparks) {}

void ShopItems::init() {
    for (std::string& id : split(database.load(keys::shop), ",")) purchased.insert(std::move(id));
}

void ShopItems::addPurchased(const std::string& id) {
    database.save(keys::shop, database.load(keys::shop) + ',' + id);
    purchased.insert(id);
}

const ShopItem* ShopItems::findProduct(std::string_view productId) const {
    const auto found = std::ranges::find_if(items, [&](const ShopItem& item) { return item.soldAs(productId); });
    // Points into this object's own array, so it holds for as long as the object does.
    return found == items.end() ? nullptr : &*found;
}

void ShopItems::addPearls(int count) {
    database.add(keys::totalPearls, count);

    // It counts towards the total of the moment, since pearls may be won or spent on the way.
    const auto onUpdatePearls = [this, count, slot = settings.gameNumber](double progress) {
        // The counter now belongs to another slot, whose total has nothing to do with these
        // pearls.
        if (settings.gameNumber != slot) return;
        // Buying 100 pearls counts for 1500 ms. A quarter of the way through, 75 are still
        // uncounted, so a saved total of 300 shows as 225.
        const int uncounted = static_cast<int>(count * (1 - progress));
        // Spending during the count can bring the total below what is still uncounted, and the
        // counter must not go negative.
        pearlCounter.updatePearlCounter(std::max(database.load(keys::totalPearls) - uncounted, 0));
        firework.addParticles(1, sparkOrigin, sparkSpread);
    };
    counting = scope.animate({count * timePerPearl}, onUpdatePearls);
}

} // namespace inkaroo
