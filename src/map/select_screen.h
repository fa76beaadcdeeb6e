#pragma once

#include "levels/campaign.h"
#include "map/level_pos.h"
#include "map/map_camera.h"
#include "map/map_contacts.h"
#include "map/map_links.h"
#include "map/select_item.h"

namespace inkaroo {

class RoomItem;

// One map as it is on show: its items, the camera over them and the hero's contacts with them.
class SelectScreen : public GameObject {
public:
    SelectScreen(const Context& context, const MapLinks& neighbours, MapHost& screen, MapType mapType);

    // The levels, boxes or goods of this map type.
    void addLevels();
    // Those of the movies that the slot has seen.
    void addMovieSpots();

    // The camera stands still and the hero touches nothing.
    void removeListeners();
    // Stops everything on the map at once.
    void destroy();

    // Keeps the goods of a shop room still for that long; then one of them wobbles now and then.
    void wobbleAfter(Ms delay);
    // In the next frame, when the wardrobe or its popup has had its say.
    void refreshOutfitMarks();

    using GameObject::context;
    const MapLinks& links;
    MapHost& host;
    const MapType type;
    const MapLayout& layout;
    // Of every item's pictures (`mapItemSize`).
    const double itemSize;
    // Where items overlap, the later one is meant.
    Roster<SelectItem> selectItemList{engine};
    MapCamera camera;

    // The hero is vanishing into a level or a shop box.
    Signal<> itemEntered;
    Signal<> outfitChanged;

private:
    void addCampaignLevels(Campaign campaign);
    double farthestOpenedX();
    void addShopItem(int number, Vec2 at);

    MapContacts contacts;
    std::vector<RoomItem*> goods;
    Timer wobbleTimer;
};

} // namespace inkaroo
