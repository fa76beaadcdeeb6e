/*
 * Goes through the levels of both campaigns and checks the stored solutions of those that the
 * command line picks. The options fill a Request, and run builds a panel of title, level data and
 * plan for each picked level. For a panel with a plan, report may first put a proposed or polished
 * plan in its place, so the lines printed after that, and the sheet, show the new plan. The sheet
 * is drawn last, once report has finished with the panels. An exception on the way ends the whole
 * run with exit code 1.
 */
#include "solver/drawing.h"
#include "solver/fairness.h"
#include "solver/proposal.h"
#include "solver/replay.h"
#include "solver/roles.h"
#include "solver/solutions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/os.h>

#include <thread>

namespace inkaroo::solver {
namespace {

// An empty campaign or an empty list of levels filters nothing out, and zero proposals keep the
// stored plan.
struct Request {
    std::string campaign;
    std::vector<int> levels;
    int proposals = 0;
    bool polish = false;
    bool keepHint = false;
    bool search = false;
    bool roles = false;
    std::string sheet;
    int columns = 9;
    Effort effort{.beam = 600, .taps = 5000, .threads = static_cast<int>(std::thread::hardware_concurrency())};
};

std::string describe(const Fairness& fairness) {
    return fmt::format("{}, wins {:.1f}% with a shaky finger{}", fairness.isFair() ? "fair" : "UNFAIR",
                       100 * fairness.share, fairness.window ? fmt::format(", window {}", *fairness.window) : "");
}

void report(const Request& request, Panel& panel, const std::optional<HintEntry>& hint) {
    Effort effort = request.effort;
    // The hint's tap becomes the fixed opening for the proposals, the polish and the search below,
    // so this has to come before them.
    if (request.keepHint && hint) effort.opening = hint->tap;
    const LevelData& level = panel.level;
    if (request.proposals > 0) panel.plan = propose(level, effort, request.proposals);
    if (request.polish) panel.plan = polish(level, panel.plan, effort.opening);
    // A plan is judged for fairness only if it wins when played exactly; otherwise the line just
    // says that it loses.
    fmt::print("{}: budget {}, solution {} ({})\n", panel.title, level.moves, countMoves(panel.plan),
               wins(Model{level}, panel.plan) ? describe(judge(level, panel.plan)) : "LOSES");
    if (request.polish || request.proposals > 0) fmt::print("  plan {}\n", toText(panel.plan));
    if (!request.search && !request.roles) return;

    const auto shortest = findShortestWin(Model{level}, effort);
    if (shortest)
        fmt::print("  shortest {} {}\n", countMoves(*shortest), toText(*shortest));
    else
        fmt::print("  the search found no win\n");
    if (!request.roles) return;
    // If the search found no win, the plan's own count of moves stands in for the shortest. The
    // roles get the request's effort rather than the local one, so their searches are not tied to
    // the hint.
    for (const Role& role : findRoles(level, panel.plan, countMoves(shortest.value_or(panel.plan)), request.effort))
        fmt::print("  {}: {}\n", role.object, role.reason.empty() ? "DECORATION" : role.reason);
}

void run(const Request& request) {
    std::vector<Panel> panels;
    for (const Campaign campaign : {Campaign::normal, Campaign::maya})
        for (int n = 1; n <= levelCount(campaign); ++n) {
            if (!request.campaign.empty() && request.campaign != toText(campaign)) continue;
            if (!request.levels.empty() && std::ranges::count(request.levels, n) == 0) continue;
            // The callable returns the same number each time, so what getData takes from it does
            // not vary between runs. The reference is good only for this turn of the loop, because
            // the next emplace_back may move the panels.
            Panel& panel = panels.emplace_back(Panel{.title = fmt::format("{} {}", toText(campaign), n),
                                                     .level = getData(campaign, n, [] { return 0.5; }).value(),
                                                     .plan = solutionOf(campaign, n)});
            // A level without a stored plan gets no report, but its panel still goes onto the
            // sheet.
            if (!panel.plan.empty()) report(request, panel, getHint(campaign, n));
            // Searches can be slow, and output into a pipe is buffered, so this shows each level's
            // lines as soon as they are done.
            std::fflush(stdout);
        }
    if (!request.sheet.empty()) fmt::output_file(request.sheet).print("{}", drawSheet(panels, request.columns));
}

} // namespace
} // namespace inkaroo::solver

int main(int argc, char** argv) try {
    inkaroo::solver::Request request;
    CLI::App app{"Checks the stored solutions of Inkaroo's levels on a model of the rules, and looks for shorter ones"};
    // This applies to options added after it, so it has to stay ahead of them for the help to show
    // the defaults set in Request.
    app.option_defaults()->always_capture_default();
    app.add_option("campaign", request.campaign, "Only this campaign")->check(CLI::IsMember({"normal", "maya"}));
    app.add_option("levels", request.levels, "Only these levels")->default_str("");
    app.add_flag("--polish", request.polish, "Move each solution's touches to where they are safest, and print it");
    app.add_option("--propose", request.proposals, "Look this many times for a new, fair solution, and print it");
    app.add_flag("--keep-hint", request.keepHint, "Look only at solutions that open with the hint");
    app.add_flag("--search", request.search, "Search for the shortest win");
    app.add_flag("--roles", request.roles, "Say why each wall, key, cannon and jellyfish matters");
    app.add_option("--sheet", request.sheet, "Draw the layouts and their solutions into this SVG file");
    app.add_option("--columns", request.columns, "Levels in a row of the sheet")->check(CLI::PositiveNumber);
    app.add_option("--beam", request.effort.beam, "States kept after each move")->check(CLI::PositiveNumber);
    app.add_option("--taps", request.effort.taps, "Taps tried from each state")->check(CLI::PositiveNumber);
    app.add_option("--threads", request.effort.threads, "Threads to search with")->check(CLI::PositiveNumber);
    app.add_option("--seed", request.effort.seed, "Chooses the taps that are tried");
    // The macro returns from main by itself on bad arguments or a call for help, so the handler
    // below deals with the other failures.
    CLI11_PARSE(app, argc, argv);
    inkaroo::solver::run(request);
} catch (const std::exception& error) {
    fmt::print(stderr, "inkaroo-solve: {}\n", error.what());
    return 1;
}
