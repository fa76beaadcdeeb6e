#pragma once

#include "engine/image.h"
#include "services/game_object.h"

#include <vector>

namespace inkaroo {

// A flash that waits, hidden, for its owner to be struck. It can be fired once.
struct HitFlash {
    Owned<Image> image;
    double maxScale = 0;
};

// The bright star that grows and fades where something is struck.
class Hit : public GameObject {
public:
    explicit Hit(const Context& context) : GameObject(context) {}

    HitFlash onAdd(double maxScale);
    // Takes the flash over, so that it plays out even if its owner goes.
    void initHit(HitFlash& flash, Vec2 at);
    void destroy();

private:
    std::vector<Owned<Image>> fired;
};

} // namespace inkaroo
