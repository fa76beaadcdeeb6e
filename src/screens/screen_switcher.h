#pragma once

#include "frame/screen_mode.h"
#include "screens/map_screen.h"
#include "screens/screen_links.h"
#include "screens/slot_screen.h"
#include "screens/staged_builder.h"

namespace inkaroo {

// Decides which screen is on display, and leads from one to the next.
class ScreenSwitcher final : public GameObject, public MapHost {
public:
    ScreenSwitcher(const Context& context, const ScreenLinks& neighbours);

    // The intro movie, once per installation, and then the save slots.
    void showIntro();
    void showMap() override;
    void showShop(MapType room) override;
    void foreseeMap(MapType type) override;
    void showEditor() override;
    // Straight to the pearl packs, from a map or a level.
    void gameToShop();
    // One step outward: from a room to the shop's entrance, on to the campaign's map, and on to the save slots.
    void backFromMap();
    void destroyCurScreen(bool keepScore = false) override;

    // The map, shop room or pearl intro on display.
    Single<MapScreen> mapScreen{engine};

private:
    void showMapButtons() override { mapScreen->showMapButtons(); }
    void hideMapButtons() override { mapScreen->hideMapButtons(); }
    void playMovie(const std::string& file, Callback onDone) override;

    void beginSwitch(ScreenMode mode);
    void showSlots();
    void buildSlotScreen();
    void buildSlotEntry(bool firstStart);
    void finishSlotEntry();
    void clearLevel();
    void buildMap(MapType type);
    void revealMap();
    void leaveEditor(ScreenMode next);
    void rememberWayBack(Vec2 position);

    const ScreenLinks links;
    StagedBuilder builder;
    Single<SlotScreen> slotScreen{engine};
};

} // namespace inkaroo
