#pragma once

#include "engine/image.h"
#include "hud/pointing_finger.h"
#include "services/game_object.h"

namespace inkaroo {

struct HintEntry;

// Shows a level's first move: a bubble on the spot, an arrow toward it and a finger above it.
class Hint : public GameObject {
public:
    explicit Hint(const Context& context) : GameObject(context) {}

    void addPointFinger(const HintEntry& entry);
    void destroy();

private:
    void build();

    Owned<Image> moveBubble;
    Owned<Image> arrow;
    PointingFinger finger;
    Tween stretch;
};

} // namespace inkaroo
