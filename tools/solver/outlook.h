#pragma once

#include "solver/model.h"

#include <unordered_map>

namespace inkaroo::solver {

// Guesses how many moves a state still needs, so that a search can keep the promising ones.
class Outlook {
public:
    explicit Outlook(const LevelData& level);

    double movesToGo(const State& state);

private:
    double strokesToCover(Mask fish, Mask shields) const;

    // The sets of fish that one straight stroke can take.
    std::vector<Mask> strokes;
    std::unordered_map<Mask, double> known;
};

} // namespace inkaroo::solver
