#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

struct MapLinks;

// A fish in a bubble that swims in from the nearer side and swings about its target until the hero pops it.
class FishBubble : public GameObject {
public:
    FishBubble(const Context& context, const MapLinks& neighbours, Vec2 swingAbout);

    Vec2 position() const { return group->position(); }
    bool whole() const { return static_cast<bool>(swinging); }

    Signal<> popped;

private:
    void swing();
    void pop();

    const MapLinks& links;
    Owned<Group> group;
    Ref<Image> bubble;
    Vec2 target;
    Vec2 start;
    Vec2 speed;
    Subscription swinging;
};

} // namespace inkaroo
