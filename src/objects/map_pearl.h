#pragma once

#include "objects/pearl_item.h"

namespace inkaroo {

// The pearl that roams an area of a map. No collision pass runs there, so it watches the hero itself.
// The first one of a slot sings and trails bubbles, to be noticed.
class MapPearl : public PearlItem {
public:
    MapPearl(LevelObjects& level, int counter, const Rect& area, Callback onCaught);

    // Leaving the map must not cost the player a pearl that is already caught.
    void onDestroy() override;

private:
    bool first() const { return pearlLevel == 1; }
    void checkScale();
    void swim(const Rect& area);
    void sing();
    bool touchesHero() const;
    void checkCollision();

    Callback caught;
    Owned<Image> sign;
    Tween signTween;
    Subscription collision;
    Subscription trail;
};

} // namespace inkaroo
