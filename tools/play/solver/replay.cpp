/*
 * Plays a plan on a model, step by step, with a given miss for each touch. For every step
 * framesUntilDue looks ahead on a copy of the state, and replay then waits that long on the real
 * one, plus the lag. A step that never falls due, or finds the hero in the wrong stage, ends the
 * replay there.
 */
#include "solver/replay.h"

#include <algorithm>

namespace inkaroo::solver {
namespace {

constexpr int patience = 1200;

// How long it takes until the step's moment comes, if it ever does.
std::optional<int> framesUntilDue(const Model& model, State state, const Step& step) {
    // A step counts its frames from the end of the intro, but the state counts them from the
    // start.
    const int first = step.frame ? Model::introFrames + *step.frame : 0;
    if (step.tap) return std::max(0, first - state.frame);

    const auto aim = [&] { return state.cannons[state.attachedTo].aim; };
    int held = 0;
    for (int waited = 1; waited <= patience; ++waited) {
        // The aim is taken before the wait, because lining up compares two frames in a row. On the
        // frame of landing there is none, so held begins at 0.
        const std::optional<Aim> before = state.stage == Stage::loaded ? std::optional{aim()} : std::nullopt;
        model.wait(state, 1);
        held = before ? held + 1 : 0;
        if (before && state.frame >= first && step.isDue(held, *before, aim())) return waited;
    }
    return std::nullopt;
}

} // namespace

State replay(const Model& model, const Plan& plan, std::span<const Slip> slips, std::vector<Trail>* trails) {
    State state = model.start();
    for (std::size_t i = 0; i < plan.size() && state.stage != Stage::won && state.stage != Stage::lost; ++i) {
        const Step& step = plan[i];
        const Slip slip = i < slips.size() ? slips[i] : Slip{};
        const auto due = framesUntilDue(model, state, step);
        // An early slip can fall before the present frame, which cannot be played.
        if (!due || *due + slip.lag < 0) break;
        model.wait(state, *due + slip.lag);
        if (state.stage != (step.tap ? Stage::resting : Stage::loaded)) break;

        Trail* trail = trails ? &trails->emplace_back() : nullptr;
        if (step.tap)
            model.swim(state, *step.tap + slip.offset, trail);
        else
            model.fire(state, trail);
    }
    return state;
}

} // namespace inkaroo::solver
