/*
 * Finds a winning plan by beam search, one move deeper at a time. The scouts try touches from the
 * current nodes on several threads. A won lead is replayed into a plan at once, loaded leads go
 * into another round of the same move, and resting ones are gathered until no loaded lead is left.
 * The best of those start the next move.
 */
#include "solver/search.h"

#include "solver/scout.h"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>

namespace inkaroo::solver {
namespace {

// The most promising leads that end in that stage, without too many of a kind.
std::vector<Lead> bestOf(std::vector<Lead> leads, Stage stage, int count) {
    std::erase_if(leads, [&](const Lead& lead) { return lead.stage != stage; });
    std::ranges::sort(leads, {}, &Lead::score);
    std::unordered_map<std::uint64_t, int> earlier;
    // The list is sorted, so the best lead of a kind pays nothing and each later one pays more:
    // equal progress at 3.00, 3.01 and 3.01 becomes 3.00, 3.03 and 3.05.
    for (Lead& lead : leads) lead.score += sameProgressPenalty * earlier[lead.progress]++;
    std::ranges::sort(leads, {}, &Lead::score);
    if (std::ssize(leads) > count) leads.resize(count);
    return leads;
}

class Search {
public:
    Search(const Model& rules, const Effort& limits) : model(rules), effort(limits) {
        Random seeds{effort.seed};
        for (int i = 0; i < effort.threads; ++i) scouts.emplace_back(model, effort, seeds.bits());
    }

    std::optional<Plan> run() {
        std::vector<Node> front{{model.start()}};
        // Each turn of this loop spends a move; shots are free, so the inner one runs until none is left to fire.
        for (int move = 1; move <= std::max(1, model.level.moves); ++move) {
            // Leads point at the nodes they came from, and the rests are followed only after the
            // last round, so every round has to live until then.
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
                // The nodes are dealt out in strides, so no two threads share a scout and its
                // leads need no lock.
                for (std::size_t i = first; i < nodes.size(); i += scouts.size())
                    if (nodes[i].state.stage == Stage::resting && nodes[i].state.moves > 0)
                        scouts[first].tryTaps(nodes[i], taps);
                    else
                        scouts[first].tryShots(nodes[i]);
            }));
        for (std::future<void>& job : jobs) job.get();

        Leads all;
        // Where two scouts have the same key, the earlier scout's lead stays. The exchange leaves
        // each scout an empty map for the next round.
        for (Scout& scout : scouts) all.merge(std::exchange(scout.leads, {}));
        std::vector<Lead> leads;
        for (const auto& entry : all) leads.push_back(entry.second);
        return leads;
    }

    std::vector<Node> followAll(const std::vector<Lead>& leads) const {
        std::vector<Node> nodes;
        nodes.reserve(leads.size());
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
