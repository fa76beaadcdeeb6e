/*
 * Plays a level one frame at a time. The constructor checks the table and notes what moves by
 * itself, start turns the table into a first State, and wait, swim and fire carry that state on.
 * What changes lies in the State and not in the Model, so one model can play many states. Cannons
 * are stepped here through tick, while the hero's own movement is left to a Trip.
 */
#include "solver/model.h"

#include "solver/trip.h"

#include <algorithm>
#include <stdexcept>

namespace inkaroo::solver {
namespace {

template <class Entry>
Mask allOf(const std::vector<Entry>& entries) {
    // Three entries give binary 111, and an empty list gives 0.
    return bit(entries.size()) - 1;
}

} // namespace

Model::Model(LevelData table, double angle) : level(std::move(table)), drawnAngle(angle) {
    // A count of fish equal to the bits in a Mask is refused as well, because allOf needs one bit
    // beyond the last fish.
    if (level.cannon.size() > State::mostCannons || level.jellyfish.size() > State::mostJellyfish ||
        level.fish.size() >= 8 * sizeof(Mask))
        throw std::invalid_argument("the level has more objects than the model holds");
    for (std::size_t i = 0; i < level.cannon.size(); ++i)
        if (level.cannon[i].type == CannonType::autoMove) runners |= bit(i);
    bobs = std::ranges::any_of(level.fish, [](const FishEntry& fish) { return fish.bob.has_value(); });
}

State Model::start() const {
    State state{.moves = level.moves,
                .hero = level.start,
                .robots = static_cast<int>(level.robotfish.size()),
                .fish = allOf(level.fish),
                .keys = allOf(level.keys),
                .doors = allOf(level.doors),
                .guns = allOf(level.gun)};
    for (std::size_t i = 0; i < level.fish.size(); ++i)
        if (level.fish[i].shield) state.shields |= bit(i);
    for (std::size_t i = 0; i < level.cannon.size(); ++i) {
        const CannonEntry& entry = level.cannon[i];
        state.cannons[i] = {.aim = {entry.at.x, entry.realrot.value_or(drawnAngle)},
                            .shots = static_cast<std::int8_t>(entry.shots)};
        if (entry.patrol) state.cannons[i].dir = entry.patrol->dir == Direction::left ? -1 : 1;
    }
    // Cannons that run by themselves already move during the intro, so play begins with them some
    // steps along their way.
    wait(state, introFrames);
    return state;
}

void Model::wait(State& state, int frames) const {
    // With the hero at rest and no runners a tick does nothing but count, so a long wait costs a
    // single addition.
    if (state.stage == Stage::resting && runners == 0) {
        state.frame += frames;
        return;
    }
    for (int i = 0; i < frames; ++i) {
        tick(state);
        if (state.stage == Stage::resting) Trip{*this, state, nullptr}.rest();
    }
}

void Model::swim(State& state, Vec2 tap, Trail* trail) const {
    // A tap that cannot be made leaves the state as it was and costs no move.
    if (state.stage != Stage::resting || state.moves == 0 || !isInPlayfield(tap)) return;
    if (!level.noMoves) --state.moves;
    Trip{*this, state, trail}.swimTo(tap);
}

void Model::fire(State& state, Trail* trail) const {
    if (state.stage == Stage::loaded) Trip{*this, state, trail}.fire();
}

void Model::tick(State& state) const {
    ++state.frame;
    // The masks are joined, so a running cannon that also holds the hero takes one step in a frame
    // and not two.
    const Mask holder = state.stage == Stage::loaded ? bit(state.attachedTo) : 0;
    forEachIn(runners | holder, [&](int index) { patrolStep(state, index); });
}

void Model::patrolStep(State& state, int index) const {
    const CannonEntry& entry = level.cannon[index];
    CannonState& cannon = state.cannons[index];
    const double multiplier = entry.speedMultiplier.value_or(1) + entry.speedMultiplierSpeed * cannon.rides;
    if (entry.rotspeed) cannon.aim.angle += *entry.rotspeed * multiplier;
    if (!entry.patrol) return;

    const Patrol& patrol = *entry.patrol;
    const bool holding = state.stage == Stage::loaded && state.attachedTo == index;
    const double limit = multiplier * (holding ? patrol.inCannonSpeed.value_or(patrol.maxXspeed) : patrol.maxXspeed);
    // Speed is measured along dir, so one formula serves both ways. At dir -1, speed -2, accel 0.5
    // and limit 4 the new speed is -2.5. Just after a turn to dir 1 the same -2 becomes -1.5, so
    // the cannon brakes before it runs back.
    cannon.xSpeed = cannon.dir * std::min(cannon.dir * cannon.xSpeed + patrol.accel, limit);
    cannon.aim.x += cannon.xSpeed;
    // Only the direction changes here. The place is not clamped, so a braking cannon may run
    // somewhat past its ends.
    if (cannon.aim.x <= patrol.xMin) cannon.dir = 1;
    if (cannon.aim.x >= patrol.xMax) cannon.dir = -1;
}

bool isInPlayfield(Vec2 tap) {
    constexpr Rect aboveButtons{0, 0, 640, 846};
    // This strip spans x from 144 to 516 below y 846, so a tap at (300, 900) counts and one at
    // (100, 900) does not.
    constexpr Rect betweenButtons{144, 846, 372, 94};
    return aboveButtons.contains(tap) || betweenButtons.contains(tap);
}

} // namespace inkaroo::solver
