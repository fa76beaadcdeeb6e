/*
 * Estimates the moves that a state still needs. The constructor gathers the sets of fish that lie
 * in one straight strip; movesToGo covers the remaining fish greedily with them, remembers that
 * count, and adds weights for hits, doors and keys.
 */
#include "solver/outlook.h"

#include "solver/shapes.h"

#include <algorithm>

namespace inkaroo::solver {
namespace {

constexpr double hitWeight = 0.2;
constexpr double doorWeight = 0.5;
constexpr int degreesBetweenStrokes = 3;

} // namespace

Outlook::Outlook(const LevelData& level) {
    std::vector<Mask> all;
    for (int angle = 0; angle < 180; angle += degreesBetweenStrokes) {
        const Vec2 across = polar(angle);
        for (const FishEntry& edge : level.fish) {
            Mask& stroke = all.emplace_back();
            for (std::size_t i = 0; i < level.fish.size(); ++i) {
                const Vec2 offset = level.fish[i].at - edge.at;
                const double depth = offset.x * across.x + offset.y * across.y;
                // The edge fish itself has depth 0, so each fish is in some stroke and the loop in
                // strokesToCover can end.
                if (depth >= 0 && depth <= 2 * (radiusOf(edge) + heroHalfW)) stroke |= bit(i);
            }
        }
    }
    // A subset is a smaller number than its superset, so in falling order one pass is enough to
    // drop it.
    std::ranges::sort(all, std::greater{});
    for (const Mask stroke : all)
        if (std::ranges::none_of(strokes, [&](Mask kept) { return (stroke & ~kept) == 0; })) strokes.push_back(stroke);
}

double Outlook::movesToGo(const State& state) {
    const auto [entry, isNew] = known.try_emplace(state.fish ^ std::rotl(state.shields, 32));
    if (isNew) entry->second = strokesToCover(state.fish, state.shields);
    return entry->second + hitWeight * state.hitsToGo() + doorWeight * std::popcount(state.doors) +
           doorWeight * std::popcount(state.keys);
}

double Outlook::strokesToCover(Mask fish, Mask shields) const {
    double count = 0;
    while (fish != 0) {
        const Mask best = std::ranges::max(strokes, {}, [&](Mask stroke) { return std::popcount(stroke & fish); });
        // A shielded fish outlasts its first stroke: fish 0b11 with shields 0b01 under stroke 0b11
        // leaves 0b01, which costs a second stroke.
        fish &= ~best | shields;
        shields &= ~best;
        count += 1;
    }
    return count;
}

} // namespace inkaroo::solver
