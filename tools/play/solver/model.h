#pragma once

#include "levels/level_data.h"
#include "solver/state.h"

namespace inkaroo::solver {

// The hero's places, frame by frame.
using Trail = std::vector<Vec2>;

// The rules of a level, frame for frame as in the game but without anything that is only seen or heard.
// It has no bosses, and robot fish are only counted: each bullet of a gun that is picked up takes one.
class Model {
public:
    // From the level's build until it takes taps.
    static constexpr int introFrames = 73;

    // `drawnAngle` stands in for the angle that a cannon draws when the table gives it none.
    explicit Model(LevelData table, double drawnAngle = 315);

    // When play begins.
    State start() const;
    void wait(State& state, int frames) const;
    // Both run until the hero can be steered again or the level is over.
    void swim(State& state, Vec2 tap, Trail* trail = nullptr) const;
    void fire(State& state, Trail* trail = nullptr) const;

    // Whether it matters when a tap is made.
    bool movesByItself() const { return runners != 0 || bobs; }
    // Lets the cannons that run by themselves, and the one that holds the hero, take a step.
    void tick(State& state) const;

    const LevelData level;

private:
    void patrolStep(State& state, int index) const;

    double drawnAngle;
    Mask runners = 0;
    bool bobs = false;
};

// Whether the game takes a touch there as a move.
bool isInPlayfield(Vec2 tap);

} // namespace inkaroo::solver
