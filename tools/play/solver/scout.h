#pragma once

#include "engine/random.h"
#include "solver/outlook.h"
#include "solver/search.h"

namespace inkaroo::solver {

// Each further state with the same things done has to look this many moves better to be kept.
inline constexpr double sameProgressPenalty = 0.02;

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

// Tries touches from the nodes that it is given, on one thread.
class Scout {
public:
    Scout(const Model& rules, const Effort& limits, std::uint64_t seed)
        : model(rules), effort(limits), outlook(rules.level), random(seed) {}

    void tryTaps(const Node& node, int count);
    void tryShots(const Node& node);

    Leads leads;

private:
    int framesToWatch(const State& state) const;
    void offer(Lead lead, const State& state);

    const Model& model;
    const Effort& effort;
    Outlook outlook;
    Random random;
};

Node follow(const Model& model, const Lead& lead);

} // namespace inkaroo::solver
