/*
 * Decides when a cannon is lined up for a shot, and counts, strips and prints the steps of a plan.
 */
#include "solver/plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace inkaroo::solver {
namespace {

// Places are written in whole units and angles in tenths of a degree.
constexpr double placeRounding = 0.5;
constexpr double angleRounding = 0.05;

std::string toText(const Step& step) {
    // The frame is peeled off and the rest printed by a second call, as in after(30, tap(100,
    // 200)).
    if (step.frame) return fmt::format("after({}, {})", *step.frame, toText(Step{step.tap, step.angle, step.x}));
    if (step.tap) return fmt::format("tap({}, {})", step.tap->x, step.tap->y);
    if (step.angle && step.x) return fmt::format("{{.angle = {}, .x = {}}}", *step.angle, *step.x);
    return step.angle ? fmt::format("fireAtAngle({})", *step.angle) : fmt::format("fireAtX({})", step.x.value());
}

} // namespace

bool Step::isLinedUp(Aim before, Aim now) const {
    // Half of the last turn is allowed on either side. At 3 degrees a frame and 90 wanted, a
    // cannon going from 85 to 88 is not there yet, but at 91 it is.
    const double turned = std::abs(wrapDegrees(now.angle - before.angle));
    const double run = std::abs(now.x - before.x);
    return (!angle || std::abs(wrapDegrees(now.angle - *angle)) <= turned / 2 + angleRounding) &&
           (!x || std::abs(now.x - *x) <= run / 2 + placeRounding);
}

int countMoves(const Plan& plan) {
    return static_cast<int>(std::ranges::count_if(plan, [](const Step& step) { return step.tap.has_value(); }));
}

Plan untimed(Plan plan) {
    for (Step& step : plan) step.frame.reset();
    return plan;
}

std::string toText(const Plan& plan) {
    std::string text;
    for (const Step& step : plan) text += (text.empty() ? "" : ", ") + toText(step);
    return "{" + text + "}";
}

} // namespace inkaroo::solver
