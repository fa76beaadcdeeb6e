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

    // The hero is at the chest before the last target has landed in it.
    Signal<> reachedChestEarly;
    // The hero is at the wide-open chest.
    Signal<> enteredChest;
    // The hero reached a gun with no move left.
    Signal<> outOfMoves;

private:
    struct ProbePoints;

    void meetPearls(const ProbePoints& probes);
    void meetBoss(const ProbePoints& probes);
    void meetCannons(const ProbePoints& probes);
    void meetChest(const ProbePoints& probes);
    bool targetsBeaten() const;
    void meetWormsAndFish(const ProbePoints& probes);
    void meetGuns(const ProbePoints& probes);
    void meetBarriers(const ProbePoints& probes);
    void meetJellyfish(const ProbePoints& probes);

    Links links;
};

} // namespace inkaroo
