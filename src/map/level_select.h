#pragma once

#include "map/select_screen.h"

namespace inkaroo {

class HelpOverlay;
class TaxiBubble;

// Puts up the slot's map with all that belongs on it, and takes it down again.
class LevelSelect : public GameObject {
public:
    LevelSelect(const Context& context, const MapLinks& neighbours, HelpOverlay& tutorials, TaxiBubble& taxi);

    // With `restoring` the hero is on the map already, and stays where it is.
    void onCreate(MapHost& host, bool restoring = false);
    // Also clears up after the pearl intro, which has no map. The score counter and the taxi can stay.
    void destroy(bool keepScore);

    Single<SelectScreen> map{engine};

private:
    bool played(int normalLevel);
    void addMapPearl();
    void addWaysOut();
    void showRoomEffects();

    const MapLinks& links;
    HelpOverlay& help_overlay;
    TaxiBubble& taxi_bubble;
};

} // namespace inkaroo
