#pragma once

#include "engine/geometry.h"
#include "engine/signal.h"

namespace inkaroo {

class Chest;
class Hero;
class LevelObjects;
class TapInput;
struct PlayState;

// Tests the hero against every kind of object, in a fixed order, and lets them react.
class CollisionPass {
public:
    struct Links {
        PlayState& state;
        TapInput& input;
        Hero& inko;
        Chest& finish;
        LevelObjects& objects;
    };

    explicit CollisionPass(const Links& neighbours) : links(neighbours) {}

    void checkCollisions();

    // The hero has settled on a chest that is not wide open yet.
    Signal<> waitingOnChest;
    // The hero is at the wide-open chest.
    Signal<> enteredChest;
    // The hero reached a gun with no move left.
    Signal<> outOfMoves;

private:
    struct Probes;

    void meetPearls(const Probes& probes);
    void meetBoss(const Probes& probes);
    void meetCannons(const Probes& probes);
    void meetChest(const Probes& probes);
    bool targetsBeaten() const;
    void meetWormsAndFish(const Probes& probes);
    void meetGuns(const Probes& probes);
    void meetBarriers(const Probes& probes);
    void meetJellyfish(const Probes& probes);

    Links links;
};

} // namespace inkaroo
