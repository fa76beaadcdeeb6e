#pragma once

#include "engine/image.h"
#include "map/map_level.h"
#include "services/game_object.h"
#include "widgets/popup_handle.h"

namespace inkaroo {

struct MapLinks;

// The lock on a level bubble. The first bump blows it up and brings a rock that sells the level for pearls.
class LevelLock : private Context {
public:
    // All that it starts belongs to its bubble's scope.
    // The lock at that share of its size.
    LevelLock(const Context& context, const MapLinks& neighbours, Scope& bubbleScope, const MapLevel& place,
              double size);

    void bump();

    Signal<> exploded;
    Signal<> bought;

private:
    void explode();
    void dropRock();
    void offerLevel();
    void checkBuyLevelPearls();
    void logPurchase(std::string_view step);
    Vec2 rockRest() const;

    const MapLinks& links;
    Scope& scope;
    MapLevel level;
    Owned<Image> lock;
    Owned<Image> payRock;
    Tween tween;
    PopupHandle popup;
};

} // namespace inkaroo
