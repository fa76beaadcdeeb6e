/*
 * Finds out why objects are in a level by taking them out and playing on. The constructor of
 * Inquiry does all the work: first the keys, cannons and jellyfish, then the walls, whose reasons
 * draw on the results of the first group. Replays of the given solution show what it uses, and
 * searches show which wins an object prevents. The searches are bounded by the effort, so finding
 * no win is not proof that there is none.
 */
#include "solver/roles.h"

#include "solver/replay.h"
#include "solver/shapes.h"

#include <fmt/format.h>

#include <algorithm>

namespace inkaroo::solver {
namespace {

struct Helper {
    std::string name;
    // Takes the level by value and returns it without the object, so the index stays right however
    // often it is called.
    std::function<LevelData(LevelData)> removeFrom;
};

template <class Entry>
void addHelpers(std::vector<Helper>& helpers, const LevelData& level, std::vector<Entry> LevelData::*kind,
                std::string_view name) {
    for (std::size_t i = 0; i < (level.*kind).size(); ++i)
        helpers.push_back({fmt::format("{} {}", name, i + 1), [=](LevelData rest) {
                               (rest.*kind).erase((rest.*kind).begin() + i);
                               return rest;
                           }});
}

class Inquiry {
public:
    Inquiry(const LevelData& table, const Plan& plan, int fewestMoves, const Effort& limits)
        : level(table), solution(plan), shortest(fewestMoves), effort(limits) {
        addHelpers(helpers, level, &LevelData::keys, "key");
        addHelpers(helpers, level, &LevelData::cannon, "cannon");
        addHelpers(helpers, level, &LevelData::jellyfish, "jellyfish");
        std::vector<Helper> everyWall;
        addHelpers(everyWall, level, &LevelData::walls, "wall");

        // These roles must be filled before the walls' and in the same order, as findShortCut
        // reads roles[i] for helpers[i].
        for (const Helper& helper : helpers) {
            const bool used = !wins(Model{helper.removeFrom(level)}, solution);
            // If the solution still wins without the object, that settles it and no search is run.
            const bool needed = used && !winWithin(helper.removeFrom(level), level.moves);
            // A door must not be swum round, so a key has to be more than useful.
            const bool enough = used && !helper.name.starts_with("key");
            roles.push_back({helper.name, needed ? "needed" : enough ? "used" : ""});
        }
        for (std::size_t i = 0; i < everyWall.size(); ++i)
            roles.push_back({everyWall[i].name, wallReason(i, everyWall[i].removeFrom(level))});
    }

    std::vector<Role> roles;

private:
    std::optional<Plan> winWithin(LevelData variant, int moves) const {
        variant.moves = moves;
        // A shortest win of one move leaves no moves for a shorter one, so nothing is searched.
        return moves > 0 ? findShortestWin(Model{variant}, effort) : std::nullopt;
    }

    // A win that the level itself does not allow: a shorter one, or one without a helper that it needs.
    std::optional<std::pair<std::string, Plan>> findShortCut(const LevelData& variant) const {
        // With a shortest win of 3 moves this looks for one of 2. A plan that also wins in the
        // real level is not the wall's doing, so it does not count.
        if (const auto plan = winWithin(variant, shortest - 1); plan && !wins(Model{level}, *plan))
            return {{"a shorter win", *plan}};
        for (std::size_t i = 0; i < helpers.size(); ++i)
            if (roles[i].reason == "needed")
                if (const auto plan = winWithin(helpers[i].removeFrom(variant), level.moves))
                    return {{"a win without " + helpers[i].name, *plan}};
        return std::nullopt;
    }

    std::string wallReason(std::size_t index, const LevelData& withoutIt) const {
        const WallEntry& wall = level.walls[index];
        if (std::ranges::any_of(level.doors, [&](const DoorEntry& door) { return door.at.y == wall.at.y; }))
            return "closes a door's row";
        // The solution must have been stopped by this wall and must also fail without it.
        if ((replay(Model{level}, solution).brakes & bit(index)) != 0 && !wins(Model{withoutIt}, solution))
            return "ends a flight";
        // The other walls are still there, so this wall is the only one in the way of that win.
        if (const auto shortCut = findShortCut(withoutIt)) return "alone bars " + shortCut->first;

        LevelData open = level;
        // Several walls may bar the same win, and taking out one of them would then show nothing.
        // So the win is sought with no walls at all, and the wall counts if it spoils that win
        // when put back on its own.
        open.walls.clear();
        const auto shortCut = findShortCut(open);
        open.walls = {wall};
        return shortCut && !wins(Model{open}, shortCut->second) ? "helps to bar " + shortCut->first : "";
    }

    const LevelData& level;
    const Plan& solution;
    int shortest;
    const Effort& effort;
    std::vector<Helper> helpers;
};

} // namespace

std::vector<Role> findRoles(const LevelData& level, const Plan& solution, int shortest, const Effort& effort) {
    return Inquiry{level, solution, shortest, effort}.roles;
}

} // namespace inkaroo::solver
