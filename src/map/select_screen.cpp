/*
 * Fills one map with items chosen by its type and keeps its camera, contacts and shop goods going.
 * Campaign maps read saved level modes from the database, while shop maps number their positions
 * through `settings.levelProgress`, which the constructor sets to zero. The goods of a room are
 * also kept as plain pointers into the item list, from which a timer picks one to wobble.
 */
#include "map/select_screen.h"

#include "frame/settings.h"
#include "map/costume_item.h"
#include "map/level_bubble.h"
#include "map/map_fit.h"
#include "map/movie_spot.h"
#include "map/pack_item.h"
#include "map/shop_box.h"
#include "shop/costumes.h"
#include "shop/shop_items.h"
#include "store/database.h"
#include "store/database_methods.h"

#include <algorithm>

namespace inkaroo {
namespace {

// The levels before it have to be won, and show no lock.
constexpr int firstLevelForSale(Campaign campaign) {
    return campaign == Campaign::normal ? 6 : 8;
}

} // namespace

SelectScreen::SelectScreen(const Context& context, const MapLinks& neighbours, MapHost& screen, MapType mapType)
    : GameObject(context), links(neighbours), host(screen), type(mapType), layout(mapLayout(type)),
      itemSize(mapItemSize(engine, type)), camera(context, layout, links.inko.image),
      contacts(context, links, selectItemList, layout.hitRadius) {
    // Set before any items are added, since addCampaignLevels() skips positions at or beyond this
    // limit.
    if (type == MapType::normal) camera.scrollLimit = farthestOpenedX() + screenHalfW + MapCamera::limitMargin;
    settings.levelProgress = 0;
}

double SelectScreen::farthestOpenedX() {
    // Starting from half a screen keeps the limit at no less than a full screen's width plus the
    // margin, even with no record saved.
    double farthest = screenHalfW;
    int level = 0;
    for (const Vec2 at : layout.posList) {
        const auto mode = database.find(keys::levelMode(Campaign::normal, ++level));
        if (!mode) break;
        if (mode != LevelMode::locked) farthest = std::max(farthest, at.x);
    }
    return farthest;
}

void SelectScreen::addLevels() {
    if (const auto campaign = campaignOf(type)) return addCampaignLevels(*campaign);

    for (const Vec2 at : layout.posList) addShopItem(++settings.levelProgress, at);
    // The entrance has boxes but no goods, and wobbleAfter() needs at least one to pick from.
    if (!goods.empty()) wobbleAfter(Ms{decoration.between(2000, 4000)});
}

void SelectScreen::addCampaignLevels(Campaign campaign) {
    int level = 0;
    for (const Vec2 at : layout.posList) {
        ++level;
        // The number has already been counted, so later positions keep their own level; one
        // skipped here gets no record.
        if (at.x >= camera.scrollLimit) continue;

        const auto saved = database.find(keys::levelMode(campaign, level));
        if (!saved) links.database_methods.saveLevel(level, LevelMode::locked, campaign);
        const LevelMode mode = saved.value_or(LevelMode::locked);

        if (mode != LevelMode::locked || level >= firstLevelForSale(campaign))
            selectItemList.add<LevelBubble>(*this, MapLevel{campaign, level, at}, mode);
        if (mode == LevelMode::played) ++settings.levelProgress;
        // The first locked level ends the list. With levels 1 to 5 played and 6 locked, the normal
        // campaign shows a locked bubble for 6 and nothing after it; with 4 locked, it stops after
        // 3.
        if (mode == LevelMode::locked) return;
    }
}

void SelectScreen::addShopItem(int number, Vec2 at) {
    if (const auto costumeType = costumeTypeOf(type))
        goods.push_back(&selectItemList.add<CostumeItem>(*this, *findCostume(*costumeType, number), at));
    else if (type == MapType::shopGame)
        goods.push_back(&selectItemList.add<PackItem>(*this, links.shop_items.items.at(goods.size()), at));
    else
        selectItemList.add<ShopBox>(*this, number, at);
}

void SelectScreen::addMovieSpots() {
    for (const MovieSpotEntry& spot : movieSpots())
        if (spot.alwaysShown || !database.load(keys::moviePending(spot.movie)))
            selectItemList.add<MovieSpot>(*this, spot);
}

void SelectScreen::wobbleAfter(Ms delay) {
    wobbleTimer = scope.after(delay, [this] {
        wobbleAfter(Ms{decoration.between(800, 2300)});
        decoration.pick(goods)->wobble();
    });
}

void SelectScreen::refreshOutfitMarks() {
    scope.after(17ms, [this] { outfitChanged.emit(); }).detach();
}

void SelectScreen::removeListeners() {
    camera.stop();
    contacts.disarm();
}

void SelectScreen::destroy() {
    camera.stop();
    contacts.scope.cancelAll();
    selectItemList.clear();
}

} // namespace inkaroo
