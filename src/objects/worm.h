#pragma once

#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/level_item.h"

namespace inkaroo {

// Inches to and fro along a ledge. It is in nobody's way, but it has a mother.
class WormItem : public LevelItem {
public:
    static constexpr double halfW = 32;

    WormItem(LevelObjects& level, const WormEntry& entry);

    // Squashes it. Only the first call acts.
    void plet();

private:
    enum class Mode { normal, plet };

    void checkXPos();
    void showMother();
    void shakeMother();
    void hideMother();

    WormEntry walk;
    Ref<Sprite> clip;
    double speedMulti = 0;
    Mode mode = Mode::normal;
    Owned<Image> mother;
    bool shakeX = false;
    Timer timer;
    Tween tween;
};

using Worm = Kind<WormItem>;

} // namespace inkaroo
