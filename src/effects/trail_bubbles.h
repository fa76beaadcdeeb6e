#pragma once

#include "effects/turn_pool.h"
#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// The bubbles that the hero leaves behind as it swims.
class TrailBubbles : public GameObject {
public:
    explicit TrailBubbles(const Context& shared) : GameObject(shared) {}
    void createBubbleList();

    void addMoveBubble(const Ref<Node>& swimmer);
    void stopBubbles();

private:
    struct TrailBubble {
        Owned<Image> image;
        Tween tween;

        bool busy() const { return image->visible; }
        void reset();
    };

    TurnPool<TrailBubble, 20> bubbles;
};

} // namespace inkaroo
