#pragma once

#include "solver/plan.h"

#include <array>
#include <bit>
#include <cstdint>

namespace inkaroo::solver {

// A set of a level's items of one kind, by their place in the table.
using Mask = std::uint64_t;

constexpr Mask bit(std::size_t index) {
    return Mask{1} << index;
}

template <class Visit>
void forEachIn(Mask mask, Visit visit) {
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

enum class Stage { resting, loaded, swimming, won, lost };

struct CannonState {
    Aim aim;
    double xSpeed = 0;
    std::int8_t shots = 0;
    std::int8_t rides = 0;
    std::int8_t dir = 0; // -1 for left, 1 for right.
};

struct Wobble {
    int since = 0;
    int side = 0; // Of the first swing; 0 until it is hit.
};

// All that changes while a level is played. It is copied for every tap that a search tries.
struct State {
    static constexpr std::size_t mostCannons = 40;
    static constexpr std::size_t mostJellyfish = 8;
    static constexpr int noCannon = -1;

    Stage stage = Stage::resting;
    int frame = 0; // Since the level was built.
    int moves = 0;
    Vec2 hero;
    int attachedTo = noCannon;
    int keysCarried = 0;
    int robots = 0;
    bool chestOpen = false;

    Mask fish = 0;
    Mask shields = 0;
    Mask dazed = 0; // Lost their shields in this move.
    Mask keys = 0;
    Mask doors = 0;
    Mask guns = 0;
    Mask brakes = 0; // The walls that have ended a flight.
    std::array<Wobble, mostJellyfish> wobbles;
    std::array<CannonState, mostCannons> cannons;

    int hitsToGo() const { return std::popcount(fish) + std::popcount(shields) + robots; }
};

} // namespace inkaroo::solver
