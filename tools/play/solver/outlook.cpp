/*
 * Estimates the moves left by covering the remaining fish with straight strokes, each held as a
 * mask of the fish it passes. The constructor collects strokes from anywhere, and strokesFrom adds
 * those that start near the hero, worked out once for each square. For movesToGo the first stroke
 * must come from the hero's square, and costOf covers the rest greedily from the general set. The
 * result serves to rank states and is no exact count. Squares and costs are cached in the object,
 * so it changes even while it only answers.
 */
#include "solver/outlook.h"

#include "solver/shapes.h"

#include <algorithm>

namespace inkaroo::solver {
namespace {

constexpr double hitWeight = 0.2;
constexpr double lockWeight = 0.5;
constexpr int degreesBetweenStrokes = 2;
constexpr int squareSize = 16;
constexpr int squaresInRow = 40;
constexpr double longestStroke = 1100;

std::vector<Mask> withoutSubsets(std::vector<Mask> all) {
    // A mask is never a smaller number than one of its subsets, so in falling order 111 comes
    // before 101 and a single pass drops the latter. Duplicates go too, but at least one mask
    // stays.
    std::ranges::sort(all, std::greater{});
    std::vector<Mask> kept;
    for (const Mask one : all)
        if (std::ranges::none_of(kept, [&](Mask larger) { return (one & ~larger) == 0; })) kept.push_back(one);
    return kept;
}

Mask fishAlong(const LevelData& level, Vec2 from, Vec2 heading, double length) {
    Mask fish = 0;
    for (std::size_t i = 0; i < level.fish.size(); ++i) {
        const Vec2 offset = level.fish[i].at - from;
        // The clamp keeps the nearest point on the stroke itself, so fish behind its start or
        // beyond its end count only if they reach its ends.
        const double along = std::clamp(offset.x * heading.x + offset.y * heading.y, 0.0, length);
        if (isWithin(offset - heading * along, radiusOf(level.fish[i]) + heroHalfW)) fish |= bit(i);
    }
    return fish;
}

double distanceToWall(const LevelData& level, Vec2 from, Vec2 heading) {
    double nearest = longestStroke;
    for (const WallEntry& wall : level.walls) {
        // A wall is met where the stroke crosses the wall's own y. A level heading never does, and
        // -1 makes the test below fail.
        const double distance = heading.y != 0 ? (wall.at.y - from.y) / heading.y : -1;
        if (distance > 0 && boxOf(wall).contains(from + heading * distance)) nearest = std::min(nearest, distance);
    }
    return nearest;
}

Mask strokeFrom(const LevelData& level, Vec2 from, double angle) {
    return fishAlong(level, from, polar(angle), distanceToWall(level, from, polar(angle)));
}

} // namespace

Outlook::Outlook(const LevelData& table) : level(table) {
    // Any stroke can be slid sideways until it only just grazes one of its fish.
    for (const FishEntry& fish : level.fish)
        for (int angle = 0; angle < 360; angle += degreesBetweenStrokes) {
            // The 1 taken off keeps the fish just within reach, so it belongs to its own stroke.
            // costOf relies on this: a fish in no stroke would keep it recursing forever.
            const Vec2 graze = fish.at + polar(angle + 90, radiusOf(fish) + heroHalfW - 1);
            strokes.push_back(strokeFrom(level, graze, angle) | strokeFrom(level, graze, angle + 180));
        }
    strokes = withoutSubsets(strokes);
}

double Outlook::movesToGo(const State& state) {
    double least = HUGE_VAL;
    // A stroke takes a shielded fish's shield but leaves the fish. With fish 011, shield 010 and
    // stroke 011, what remains is fish 010 without a shield.
    for (const Mask stroke : strokesFrom(state.hero))
        least = std::min(least, costOf(state.fish & (~stroke | state.shields), state.shields & ~stroke));
    return least + hitWeight / 4 * state.hitsToGo() + lockWeight * std::popcount(state.doors) +
           lockWeight * std::popcount(state.keys);
}

const std::vector<Mask>& Outlook::strokesFrom(Vec2 hero) {
    const int column = static_cast<int>(hero.x) / squareSize;
    const int row = static_cast<int>(hero.y) / squareSize;
    std::vector<Mask>& found = strokesBySquare[row * squaresInRow + column];
    // Empty means not worked out yet, since withoutSubsets leaves at least one mask, even if that
    // mask holds no fish.
    if (found.empty()) {
        // A hero at (100, 50) is in column 6 and row 3, and his strokes start from (104, 56).
        const Vec2 centre = Vec2{column + 0.5, row + 0.5} * squareSize;
        for (int angle = 0; angle < 360; angle += degreesBetweenStrokes)
            found.push_back(strokeFrom(level, centre, angle));
        found = withoutSubsets(found);
    }
    return found;
}

// Takes the fullest stroke again and again, as if the hero could start each one anywhere.
double Outlook::costOf(Mask fish, Mask shields) {
    if (fish == 0) return 0;
    const Mask key = fish ^ std::rotl(shields, 32);
    if (const auto known = costs.find(key); known != costs.end()) return known->second;

    const Mask best = std::ranges::max(strokes, {}, [&](Mask stroke) { return std::popcount(stroke & fish); });
    const double rest = costOf(fish & (~best | shields), shields & ~best);
    // One stroke through three fish without shields costs 1 + 0.6, while a lone shielded fish
    // takes two strokes and costs 2.4.
    return costs[key] = 1 + hitWeight * std::popcount(best & fish) + rest;
}

} // namespace inkaroo::solver
