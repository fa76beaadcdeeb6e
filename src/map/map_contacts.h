#pragma once

#include "engine/roster.h"
#include "services/game_object.h"

namespace inkaroo {

class SelectItem;
struct MapLinks;

// Decides what the hero runs into: only the item under the latest tap, and only during the move to that tap.
class MapContacts : public GameObject {
public:
    MapContacts(const Context& context, const MapLinks& neighbours, const Roster<SelectItem>& items, double radius);

    void checkTapXY(Vec2 tap);
    void checkCollisionOn(Vec2 target);
    void disarm() { contactTest = {}; }

private:
    void testContact();
    // In the item's own proportions, as it is drawn.
    static double distance(const SelectItem& item, Vec2 point);

    const MapLinks& links;
    const Roster<SelectItem>& selectItemList;
    double hitRadius;
    SelectItem* linkedItem = nullptr;
    Vec2 linkedTap;
    Subscription contactTest;
};

} // namespace inkaroo
