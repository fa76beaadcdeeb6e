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
    Rect box() const;
    // Squashes it and swings it, first the way the hero was going.
    void hit(double heroXSpeed);

private:
    struct Swing {
        double rot = 0;
        double rotSpeed = 0;
        // The amplitude.
        double straal = 0;
    };

    void bumped();
    void recover();
    void showEyes(bool visible);
    void startWink();
    void setEyeAnimMode();
    void showGaze(std::array<int, 2> frames);

    const double restX;
    Ref<Sprite> clip;
    std::array<Ref<Sprite>, 2> eyes;
    Swing swing;
    Subscription squashEnd;
};

using Jellyfish = Kind<JellyfishItem>;

} // namespace inkaroo
