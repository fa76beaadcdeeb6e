#pragma once

#include "engine/task.h"
#include "frame/map_type.h"

#include <string>

namespace inkaroo {

class Backdrop;
class BackgroundFx;
class ClickCircle;
class DatabaseMethods;
class DressCostume;
class DressPopup;
class EditorIcon;
class Firework;
class FlyingPearls;
class HelpStar;
class Hero;
class LevelController;
class Pearl;
class PearlCounter;
class Popups;
class Shop;
class ShopEntrance;
class ShopItems;
class ShopPopup;
class TapBubbles;
class TotalScore;

// The modules that the maps and the things on them work with.
struct MapLinks {
    DatabaseMethods& database_methods;
    Backdrop& backdrop;
    BackgroundFx& background_fx;
    Firework& firework;
    Popups& popups;
    HelpStar& help_star;
    ClickCircle& click_circle;
    PearlCounter& pearlCounter;
    FlyingPearls& showPearls;
    TotalScore& totalScore;
    Hero& inko;
    Pearl& pearl;
    TapBubbles& moveBubbles;
    LevelController& game_main;
    ShopEntrance& shop_icon;
    Shop& shop;
    ShopItems& shop_items;
    ShopPopup& shop_popup;
    DressCostume& dress_costume;
    DressPopup& dress_popup;
    EditorIcon& editor_icon;
};

// What a map asks of the screen around it.
class MapHost {
public:
    virtual void showMapButtons() = 0;
    virtual void hideMapButtons() = 0;
    virtual void playMovie(const std::string& file, Callback onDone) = 0;

    // The score counter and the taxi can stay for the next map.
    virtual void destroyCurScreen(bool keepScore) = 0;
    // Builds the map that the slot's "levelType" names.
    virtual void showMap() = 0;
    // Leaves for the shop's entrance or one of its rooms.
    virtual void showShop(MapType room) = 0;
    // The hero is on the way to that map or room: its backdrop is decoded meanwhile.
    virtual void foreseeMap(MapType type) = 0;
    virtual void showEditor() = 0;

protected:
    ~MapHost() = default;
};

} // namespace inkaroo
