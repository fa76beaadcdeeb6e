/*
 * Measures how much error a plan forgives, and searches for one that forgives more. A Hand holds
 * one slip for each step, and a list of models covers the angles that cannons may draw. judge()
 * plays random hands for the share of wins and shifts each timed step alone for its window.
 * polish() draws a fixed set of hands and keeps those random changes that lose less with them.
 * Both seed their generator with a constant, so the same input gives the same result.
 */
#include "solver/fairness.h"

#include "engine/random.h"
#include "solver/replay.h"

#include <algorithm>

namespace inkaroo::solver {
namespace {

constexpr int longestPause = 360;
constexpr int widestWindow = 60;
// Clear of the buttons, even when the finger slips.
constexpr Rect comfortableTaps{35, 35, 570, 800};

using Hand = std::vector<Slip>;

// A tap without a frame may come at leisure: its lag is a pause of up to `longestPause`, and no
// window is measured for it.
bool isTimed(const Step& step) {
    return !step.tap || step.frame;
}

// At a clumsiness of 1 its errors are just those that a fair plan must bear.
Hand drawHand(const Plan& plan, double clumsiness, Random& random) {
    // Half a window, rounded down: the most that a tap in the middle of the narrowest may be off.
    constexpr int halfWindow = Fairness::leastWindow / 2;
    // Truncated towards zero: a half window of 5 at a clumsiness of 0.5 allows a lag of 2 either
    // way.
    const int lag = static_cast<int>(clumsiness * halfWindow);
    Hand hand;
    // The offset has the full length of the error each time, and only its direction is random.
    for (const Step& step : plan)
        hand.push_back({.offset = polar(random.between(0, 360), clumsiness * Fairness::tapError),
                        .lag = isTimed(step) ? random.integer(-lag, lag) : random.integer(0, longestPause)});
    return hand;
}

// One for each angle that the level's cannons may draw.
std::vector<Model> modelsOf(const LevelData& level) {
    // Also true of a level without cannons, which needs just one model.
    if (std::ranges::all_of(level.cannon, [](const CannonEntry& cannon) { return cannon.realrot.has_value(); }))
        return {Model{level}};
    std::vector<Model> models;
    // Both ends are included, which makes 61 models.
    for (int angle = 285; angle <= 345; ++angle) models.emplace_back(level, angle);
    return models;
}

// Counts the neighbouring lags at which the plan still wins, with the other steps free of slips.
// Wins from -3 to 5 give 1 + 3 + 5 = 9. Each direction ends at its first loss, so a lucky win
// further out doesn't count, and the total stops at `widestWindow`. A plan that fails without
// slips has a window of 0.
int windowOf(const Model& model, const Plan& plan, std::size_t step) {
    Hand hand(plan.size());
    if (!wins(model, plan)) return 0;
    int frames = 1;
    for (const int direction : {-1, 1})
        for (hand[step].lag = direction; frames < widestWindow && wins(model, plan, hand); hand[step].lag += direction)
            ++frames;
    return frames;
}

Vec2 comfortable(Vec2 tap) {
    return {std::clamp(tap.x, comfortableTaps.x, comfortableTaps.right()),
            std::clamp(tap.y, comfortableTaps.y, comfortableTaps.bottom())};
}

void nudge(Step& step, Random& random) {
    const double size = random.pick({3, 8, 25, 70});
    // Whole numbers only, so a shift may be 0. An angle moves a quarter as far: at most 2 for a
    // size of 8.
    const auto shift = [&](double scale) { return std::round(random.between(-size, size) * scale); };
    // A step with both a frame and a tap keeps its frame half the time, while its tap is shifted
    // at each call.
    if (step.frame && (random.oneIn(2) || !step.tap))
        *step.frame = static_cast<int>(std::max(0.0, *step.frame + shift(1)));
    if (step.angle) *step.angle += shift(0.25);
    if (step.x) *step.x += shift(1);
    if (step.tap) step.tap = comfortable(*step.tap + Vec2{shift(1), shift(1)});
}

} // namespace

Fairness judge(const LevelData& level, const Plan& plan, int plays) {
    const std::vector<Model> models = modelsOf(level);
    Random random{1};
    int won = 0;
    // The models take turns, so each gets its part of the plays if there are at least as many
    // plays as models. `plays` must be above 0, since the share is divided by it.
    for (int i = 0; i < plays; ++i) won += wins(models[i % models.size()], plan, drawHand(plan, 1, random));

    Fairness fairness{.share = static_cast<double>(won) / plays};
    // The narrowest window of any timed step on any model is the one that counts. A plan without
    // timed steps sets none.
    for (std::size_t step = 0; step < plan.size(); ++step)
        for (const Model& model : models)
            if (isTimed(plan[step]))
                fairness.window = std::min(fairness.window.value_or(widestWindow), windowOf(model, plan, step));
    return fairness;
}

Plan polish(const LevelData& level, Plan plan, std::optional<Vec2> opening) {
    constexpr int rounds = 3000;
    constexpr int plays = 120;
    constexpr double clumsiest = 3;
    const std::vector<Model> models = modelsOf(level);
    Random random{2};
    // Even the first hands shake a little.
    const int steadiest = plays / 6;
    std::vector<Hand> hands;
    hands.reserve(plays);
    // Clumsiness rises from 3 * 20 / 120 = 0.5 for the first hand to 3.475 for the last. The hands
    // are drawn once, so that the sums of different plans can be compared. They keep fitting
    // because nudge() neither adds steps nor makes an untimed one timed.
    for (int i = 0; i < plays; ++i) hands.push_back(drawHand(plan, clumsiest * (i + steadiest) / plays, random));

    // A loss counts the more, the steadier the hand was. The count stops once it is worse than `limit`.
    const auto losses = [&](const Plan& tried, double limit) {
        double sum = 0;
        for (int i = 0; i < plays && sum <= limit; ++i) {
            const State end = replay(models[i % models.size()], tried, hands[i]);
            const double steadiness = 1 - static_cast<double>(i) / plays;
            // The first hand weighs 1 and hand 60 weighs 0.5 to the fourth, 0.0625; with three
            // hits to go, its loss adds 5 * 0.0625 = 0.3125. Fewer hits to go cost less, so the
            // search is drawn towards plans that nearly win.
            if (end.stage != Stage::won) sum += (2 + end.hitsToGo()) * std::pow(steadiness, 4);
        }
        return sum;
    };

    for (Step& step : plan)
        if (step.tap) step.tap = comfortable(*step.tap);
    double best = losses(plan, HUGE_VAL);
    // A sum of 0 means that no hand loses, and nothing is left to gain. An empty plan has no step
    // to nudge.
    for (int round = 0; round < rounds && best > 0 && !plan.empty(); ++round) {
        Plan tried = plan;
        for (int nudges = random.integer(1, 2); nudges > 0; --nudges)
            nudge(tried[random.integer(0, static_cast<int>(plan.size()) - 1)], random);
        // A first tap that stands at `opening` is put back after the nudges; its other values may
        // still change.
        if (opening && plan.front().tap == opening) tried.front().tap = opening;
        // A count that stopped early is already above `best`, so a partial sum is never taken for
        // an improvement.
        if (const double lost = losses(tried, best); lost < best) {
            best = lost;
            plan = tried;
        }
    }
    return plan;
}

} // namespace inkaroo::solver
