#pragma once

#include "engine/image.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

// Marks a tapped point until the move to it ends.
struct TapBubble {
    Owned<Image> image;
    Tween tween;
};

// The twelve tap bubbles, which are taken in turn.
class TapBubbles : public GameObject {
public:
    explicit TapBubbles(const Context& context) : GameObject(context) {}

    void init();
    // `size` is the scale at which the hero is drawn. There is no bubble when the next in turn is busy.
    TapBubble* addBubble(Vec2 at, double size);
    void popBubble(TapBubble& bubble);
    void reset();

    // While there is one, the hero is still on its way to the latest tap.
    const TapBubble* lastBubble() const { return last; }

private:
    std::array<TapBubble, 12> pool;
    std::size_t index = 0;
    double sizeFactor = 1;
    const TapBubble* last = nullptr;
};

} // namespace inkaroo
