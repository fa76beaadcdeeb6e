#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

namespace inkaroo {

// Gives the images of the fish that are still in play.
using LiveFish = std::function<std::vector<Ref<Node>>()>;

// The burp that now and then rises from a fish.
class ToxicBurb : public GameObject {
public:
    LiveFish liveFish;

    explicit ToxicBurb(const Context& shared) : GameObject(shared) {}
    void createToxicBurb();

    // The burps go on until one finds no fish.
    void start();
    void stop();

private:
    void doBurb();

    Owned<Group> image;
    Ref<Sprite> clip;
    Timer timer;
};

} // namespace inkaroo
