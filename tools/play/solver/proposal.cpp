#include "solver/proposal.h"

#include "solver/fairness.h"

namespace inkaroo::solver {
namespace {

// A win against smaller fish has room to spare against the real ones.
LevelData withSmallerFish(LevelData level, double factor) {
    for (FishEntry& fish : level.fish) fish.scale *= factor;
    return level;
}

} // namespace

Plan propose(const LevelData& level, Effort effort, int searches) {
    constexpr std::array shrinkings{0.5, 0.7, 0.85, 1.0};
    effort.leastWindow = Fairness::leastWindow + 2;
    Plan best;
    double bestShare = -1;
    for (int i = 0; i < searches && bestShare < 1; ++i, ++effort.seed) {
        const auto win = findShortestWin(Model{withSmallerFish(level, shrinkings[i % shrinkings.size()])}, effort);
        if (!win) continue;
        // A plan that needs no timing is the better one, so it goes first.
        for (const Plan& draft : {untimed(*win), *win}) {
            const Plan plan = polish(level, draft, effort.opening);
            if (const double share = judge(level, plan).share; share > bestShare) {
                best = plan;
                bestShare = share;
            }
        }
    }
    return best;
}

} // namespace inkaroo::solver
