#include "solver/search.h"

#include "engine/random.h"
#include "solver/outlook.h"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>

namespace inkaroo::solver {
namespace {

// Longer than any bob, turn or patrol takes to come round.
constexpr int longestWait = 480;
// Two places of the hero in one cell count as the same.
constexpr double cellSize = 24;
// Each further state with the same things done has to look this many moves better to be kept.
constexpr double sameProgressPenalty = 0.02;

struct Node {
    State state;
    Plan plan;
};

// A touch worth trying from a node. The state it leads to is made again only if it is kept.
struct Lead {
    const Node* from = nullptr;
    int wait = 0;
    std::optional<Vec2> tap;
    Stage stage = Stage::lost;
    std::uint64_t progress = 0;
    double score = 0;
};

// By progress and the hero's cell.
using Leads = std::unordered_map<std::uint64_t, Lead>;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    return (std::rotl(hash, 23) ^ value) * 0x9e3779b97f4a7c15;
}

std::uint64_t progressOf(const Model& model, const State& state) {
    std::uint64_t hash = mixed(static_cast<std::uint64_t>(state.stage) + 1, state.attachedTo + 1);
    for (const Mask mask : {state.fish, state.shields, state.keys, state.doors, state.guns}) hash = mixed(hash, mask);
    for (std::size_t i = 0; i < model.level.cannon.size(); ++i) hash = mixed(hash, state.cannons[i].shots);
    return hash;
}

std::uint64_t keyOf(std::uint64_t progress, Vec2 hero) {
    return mixed(mixed(progress, std::lround(hero.x / cellSize)), std::lround(hero.y / cellSize));
}

// Tries touches from the nodes that it is given, on one thread.
class Scout {
public:
    Scout(const Model& rules, const Effort& limits, std::uint64_t seed)
        : model(rules), effort(limits), outlook(rules.level), random(seed) {}

    void tryTaps(const Node& node, int count) {
        for (int i = 0; i < count; ++i) {
            const Vec2 anywhere{std::round(random.between(0, 640)), std::round(random.between(0, 940))};
            const Vec2 tap = node.plan.empty() ? effort.opening.value_or(anywhere) : anywhere;
            const int wait = model.movesByItself() ? random.integer(0, longestWait) : 0;
            if (!isInPlayfield(tap)) continue;
            State state = node.state;
            model.wait(state, wait);
            model.swim(state, tap);
            offer({&node, wait, tap}, state);
        }
    }

    void tryShots(const Node& node) {
        State waiting = node.state;
        std::vector<State> alike;
        for (int wait = 1, last = framesToWatch(node.state); wait <= last; ++wait) {
            model.wait(waiting, 1);
            if (waiting.stage != Stage::loaded) continue;
            State state = waiting;
            model.fire(state);
            if (!alike.empty() && progressOf(model, alike.back()) != progressOf(model, state)) alike.clear();
            alike.push_back(state);
            const int margin = effort.leastWindow / 2;
            if (std::ssize(alike) >= effort.leastWindow) offer({&node, wait - margin}, alike.rbegin()[margin]);
        }
    }

    Leads leads;

private:
    // A cannon that only turns has shown all it can after one round.
    int framesToWatch(const State& state) const {
        if (state.stage != Stage::loaded || model.movesByItself()) return longestWait;
        const CannonEntry& cannon = model.level.cannon[state.attachedTo];
        return cannon.patrol ? longestWait : static_cast<int>(360 / std::abs(*cannon.rotspeed)) + effort.leastWindow;
    }

    void offer(Lead lead, const State& state) {
        if (state.stage == Stage::lost) return;
        lead.stage = state.stage;
        lead.progress = progressOf(model, state);
        const auto [entry, isNew] = leads.try_emplace(keyOf(lead.progress, state.hero), lead);
        if (isNew) entry->second.score = outlook.movesToGo(state) + sameProgressPenalty * random.fraction();
    }

    const Model& model;
    const Effort& effort;
    Outlook outlook;
    Random random;
};

Node follow(const Model& model, const Lead& lead) {
    Node node = *lead.from;
    model.wait(node.state, lead.wait);
    Step& step = node.plan.emplace_back(Step{.tap = lead.tap, .frame = node.state.frame - Model::introFrames});
    if (lead.tap) {
        model.swim(node.state, *lead.tap);
        return node;
    }
    const CannonEntry& cannon = model.level.cannon[node.state.attachedTo];
    const Aim aim = node.state.cannons[node.state.attachedTo].aim;
    if (cannon.rotspeed) step.angle = std::round(10 * (180 + wrapDegrees(aim.angle - 180))) / 10;
    if (cannon.patrol) step.x = std::round(aim.x);
    model.fire(node.state);
    return node;
}

// The most promising leads that end in that stage, without too many of a kind.
std::vector<Lead> bestOf(std::vector<Lead> leads, Stage stage, int count) {
    std::erase_if(leads, [&](const Lead& lead) { return lead.stage != stage; });
    std::ranges::sort(leads, {}, &Lead::score);
    std::unordered_map<std::uint64_t, int> earlier;
    for (Lead& lead : leads) lead.score += sameProgressPenalty * earlier[lead.progress]++;
    std::ranges::sort(leads, {}, &Lead::score);
    if (std::ssize(leads) > count) leads.resize(count);
    return leads;
}

class Search {
public:
    Search(const Model& rules, const Effort& limits) : model(rules), effort(limits) {
        for (int i = 0; i < effort.threads; ++i) scouts.emplace_back(model, effort, mixed(effort.seed, i));
    }

    std::optional<Plan> run() {
        std::vector<Node> front{{model.start()}};
        // Each turn of this loop spends a move; shots are free, so the inner one runs until none is left to fire.
        for (int move = 1; move <= std::max(1, model.level.moves); ++move) {
            std::deque<std::vector<Node>> rounds{std::move(front)};
            std::vector<Lead> rests;
            while (!rounds.back().empty()) {
                const std::vector<Lead> leads = explore(rounds.back());
                const auto win = std::ranges::find(leads, Stage::won, &Lead::stage);
                if (win != leads.end()) return follow(model, *win).plan;
                std::ranges::copy(bestOf(leads, Stage::resting, effort.beam), std::back_inserter(rests));
                rounds.push_back(followAll(bestOf(leads, Stage::loaded, effort.beam)));
            }
            front = followAll(bestOf(rests, Stage::resting, effort.beam));
        }
        return std::nullopt;
    }

private:
    std::vector<Lead> explore(const std::vector<Node>& nodes) {
        // A narrow front, as at the start, is searched all the more closely.
        const int taps = effort.taps * std::clamp(effort.beam / static_cast<int>(nodes.size()), 1, 30);
        std::vector<std::future<void>> jobs;
        for (std::size_t first = 0; first < scouts.size(); ++first)
            jobs.push_back(std::async(std::launch::async, [&, first] {
                for (std::size_t i = first; i < nodes.size(); i += scouts.size())
                    if (nodes[i].state.stage == Stage::resting && nodes[i].state.moves > 0)
                        scouts[first].tryTaps(nodes[i], taps);
                    else
                        scouts[first].tryShots(nodes[i]);
            }));
        for (std::future<void>& job : jobs) job.get();

        Leads all;
        for (Scout& scout : scouts) all.merge(std::exchange(scout.leads, {}));
        std::vector<Lead> leads;
        for (const auto& entry : all) leads.push_back(entry.second);
        return leads;
    }

    std::vector<Node> followAll(const std::vector<Lead>& leads) const {
        std::vector<Node> nodes;
        for (const Lead& lead : leads) nodes.push_back(follow(model, lead));
        return nodes;
    }

    const Model& model;
    const Effort& effort;
    std::vector<Scout> scouts;
};

} // namespace

std::optional<Plan> findShortestWin(const Model& model, const Effort& effort) {
    return Search{model, effort}.run();
}

} // namespace inkaroo::solver
