#pragma once

#include "solver/model.h"

#include <unordered_map>

namespace inkaroo::solver {

// Guesses how many moves a state still needs, so that a search can keep the promising ones.
class Outlook {
public:
    explicit Outlook(const LevelData& table);

    double movesToGo(const State& state);

private:
    const std::vector<Mask>& strokesFrom(Vec2 hero);
    double costOf(Mask fish, Mask shields);

    const LevelData& level;
    // The sets of fish that one straight stroke can take: anywhere, and from each small square of the screen.
    std::vector<Mask> strokes;
    std::unordered_map<int, std::vector<Mask>> strokesBySquare;
    std::unordered_map<Mask, double> costs;
};

} // namespace inkaroo::solver
