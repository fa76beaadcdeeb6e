#pragma once

#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/level_item.h"

#include <array>

namespace inkaroo {

// A bumper that the hero bounces off sideways.
class JellyfishItem : public LevelItem {
public:
    JellyfishItem(LevelObjects& level, const JellyfishEntry& entry);

    // Lies on the side that it faces, and swings with it.
    Rect box() const { return {image->x + (image->xScale < 0 ? -60 : 30), image->y - 95, 30, 190}; }
    // Squashes it and swings it, first the way the hero was going.
    void hit(double heroXSpeed);

private:
    struct Swing {
        double rot = 0;
        double rotSpeed = 0;
        double amplitude = 0;
    };

    void bumped();
    void recover();
    void showEyes(bool visible);
    void startWink();
    void lookAbout();

    const double restX;
    Ref<Sprite> clip;
    std::array<Ref<Sprite>, 2> eyes;
    Swing swing;
    Subscription swinging;
    Subscription squashEnd;
};

using Jellyfish = Kind<JellyfishItem>;

} // namespace inkaroo
