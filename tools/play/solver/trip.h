#pragma once

#include "solver/model.h"

namespace inkaroo::solver {

// All that follows from one touch: a move or a shot, with every bounce and blaster on its way.
class Trip {
public:
    Trip(const Model& rules, State& played, Trail* drawn)
        : model(rules), level(rules.level), state(played), trail(drawn) {}

    void swimTo(Vec2 tap);
    void fire();
    // The collision pass of a hero at rest, whom only a cannon can meet.
    void rest();

private:
    // Fixed when a pass begins, whatever a reaction then does with the hero.
    struct Probes {
        Vec2 centre;
        Vec2 head;
        Vec2 forward; // Half the hero's width long.

        bool reach(Vec2 item, double radius) const;
        bool leadInto(const Rect& box) const;
        bool touch(const Rect& box) const;
    };

    void run();
    void advance();
    void head(double angle);
    void launch();
    void halt();

    void checkCollisions();
    void enterCannon(int index);
    void meetFish(const Probes& probes, Mask candidates);
    void meetGuns(const Probes& probes);
    void meetBarriers(const Probes& probes);
    void meetJellyfish(const Probes& probes);
    Mask armedCannonsWithin(Mask candidates, const auto& isNear) const;

    const Model& model;
    const LevelData& level;
    State& state;
    Trail* trail;

    double rotation = 0;
    Vec2 heading;
    std::optional<Vec2> target; // None in a flight.
    double stepsLeft = 0;
    int bounces = 0;
    // Only what lies near the present straight leg is tested in each frame.
    Mask nearFish = 0;
    Mask nearCannons = 0;
};

} // namespace inkaroo::solver
