#pragma once

#include "engine/roster.h"
#include "map/fish_bubble.h"

namespace inkaroo {

struct MapLinks;

// Teaches swimming: first into a circle, then through one bubble, another, and four at once.
class MoveTutorial : public GameObject {
public:
    static constexpr Vec2 circleAt{320, 540};

    MoveTutorial(const Context& context, const MapLinks& neighbours, Callback onLearnt);

    void start();

    Roster<FishBubble> fishBubbles{engine};

private:
    void checkCircle();
    void addGuidedBubble(Vec2 target, Callback onCircle = {});
    void addFishBubble(Vec2 target);
    void onPopped();
    void addLastBubbles();
    void finish();

    const MapLinks& links;
    Callback learnt;
    std::size_t popped = 0;
    Subscription circleLanded;
    Subscription heroSettled;
    Timer stepTimer;
};

} // namespace inkaroo
