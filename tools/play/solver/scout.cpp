/*
 * Tries touches from a node and keeps one lead for each kind of outcome. tryTaps draws places and
 * waits at random, tryShots goes through the frames in order, and both pass what they get to
 * offer, which drops losses and near duplicates. A lead holds a pointer to its node and the touch,
 * not the resulting state, so follow plays the touch again to build the next node. Nodes must
 * therefore stay in place while their leads are in use.
 */
#include "solver/scout.h"

namespace inkaroo::solver {
namespace {

// Longer than any bob, turn or patrol takes to come round.
constexpr int longestWait = 480;
// Two places of the hero in one cell count as the same.
constexpr double cellSize = 24;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    // The result depends on the order of the calls, so the same mask counts differently as fish
    // and as keys.
    return (std::rotl(hash, 23) ^ value) * 0x9e3779b97f4a7c15;
}

std::uint64_t progressOf(const Model& model, const State& state) {
    // Frame, moves left, the hero's place and the cannons' aims are left out, so shots from
    // different frames can compare as equal.
    std::uint64_t hash = mixed(static_cast<std::uint64_t>(state.stage) + 1, state.attachedTo + 1);
    for (const Mask mask : {state.fish, state.shields, state.keys, state.doors, state.guns}) hash = mixed(hash, mask);
    for (std::size_t i = 0; i < model.level.cannon.size(); ++i) hash = mixed(hash, state.cannons[i].shots);
    return hash;
}

std::uint64_t keyOf(std::uint64_t progress, Vec2 hero) {
    // Cells are rounded, so x 100 falls in cell 4 and x 110 in cell 5.
    return mixed(mixed(progress, std::lround(hero.x / cellSize)), std::lround(hero.y / cellSize));
}

} // namespace

void Scout::tryTaps(const Node& node, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 anywhere{std::round(random.between(0, 640)), std::round(random.between(0, 940))};
        // A fixed opening applies only to the first step, when the plan is still empty.
        const Vec2 tap = node.plan.empty() ? effort.opening.value_or(anywhere) : anywhere;
        const int wait = model.movesByItself() ? random.integer(0, longestWait) : 0;
        if (!isInPlayfield(tap)) continue;
        State state = node.state;
        model.wait(state, wait);
        model.swim(state, tap);
        offer({&node, wait, tap}, state);
    }
}

void Scout::tryShots(const Node& node) {
    State waiting = node.state;
    // Holds the outcomes of shots in a row that led to the same progress.
    std::vector<State> alike;
    for (int wait = 1, last = framesToWatch(node.state); wait <= last; ++wait) {
        model.wait(waiting, 1);
        if (waiting.stage != Stage::loaded) continue;
        State state = waiting;
        model.fire(state);
        if (!alike.empty() && progressOf(model, alike.back()) != progressOf(model, state)) alike.clear();
        alike.push_back(state);
        const int margin = effort.leastWindow / 2;
        // A shot is offered only with equal outcomes on both sides. For a least window of 5 the
        // margin is 2: if waits 20 to 24 are alike, wait 22 is offered with its own state. Shots
        // sooner than a finger can catch are left out, as a replay would not fire them then.
        if (std::ssize(alike) >= effort.leastWindow && wait - margin >= Step::framesToCatchTheSwing)
            offer({&node, wait - margin}, alike.rbegin()[margin]);
    }
}

// A cannon that only turns has shown all it can after one round, from when a finger can first fire it.
int Scout::framesToWatch(const State& state) const {
    if (state.stage != Stage::loaded || model.movesByItself()) return longestWait;
    const CannonEntry& cannon = model.level.cannon[state.attachedTo];
    // At a rotspeed of 4 a round takes 90 frames, so with a least window of 5 the watch lasts 10 +
    // 90 + 5 = 105.
    const int round = static_cast<int>(360 / std::abs(*cannon.rotspeed));
    return cannon.patrol ? longestWait : Step::framesToCatchTheSwing + round + effort.leastWindow;
}

void Scout::offer(Lead lead, const State& state) {
    if (state.stage == Stage::lost) return;
    lead.stage = state.stage;
    lead.progress = progressOf(model, state);
    // The first lead to reach a key stays, and later ones are dropped unscored.
    const auto [entry, isNew] = leads.try_emplace(keyOf(lead.progress, state.hero), lead);
    if (isNew) entry->second.score = outlook.movesToGo(state) + sameProgressPenalty * random.fraction();
}

Node follow(const Model& model, const Lead& lead) {
    Node node = *lead.from;
    model.wait(node.state, lead.wait);
    // The frame is read after the wait and counted from the end of the intro, as replay expects.
    Step& step = node.plan.emplace_back(Step{.tap = lead.tap, .frame = node.state.frame - Model::introFrames});
    if (lead.tap) {
        model.swim(node.state, *lead.tap);
        return node;
    }
    const CannonEntry& cannon = model.level.cannon[node.state.attachedTo];
    // The aim is copied before the shot, since it has to describe the cannon as it was when fired.
    const Aim aim = node.state.cannons[node.state.attachedTo].aim;
    // This brings the angle into a single round, so -90 is written as 270, and rounds it to
    // tenths.
    if (cannon.rotspeed) step.angle = std::round(10 * (180 + wrapDegrees(aim.angle - 180))) / 10;
    if (cannon.patrol) step.x = std::round(aim.x);
    model.fire(node.state);
    return node;
}

} // namespace inkaroo::solver
