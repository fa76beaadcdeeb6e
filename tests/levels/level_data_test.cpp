/*
 * Pins down the level tables, so that an accidental change to a layout shows up as a failing line.
 * Each level is reduced to a short recipe of its move budget and object counts, which is compared
 * with a written list. Further tests fix what the recipes leave out: places that depend on the
 * screen's size, the ranges of chance and the starting points of the bosses. Chance is passed in
 * as a function, so each test chooses the draws and gets the same table every time.
 */
#include "levels/level_data.h"

#include "levels/every_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace inkaroo {
namespace {

// A level's recipe stands at its number minus one, so the order matters. Kinds with a count of
// zero are left out. Some counts overlap: "1 fish, 1 bobbing" is one fish that bobs, not two.
// Cannons that neither patrol nor rotate and are no blasters do not appear, so adding one of those
// goes unnoticed here. "0 moves" is a budget of none, while "free" means that moves are not
// limited.
const std::vector<std::string> normalRecipes{
    "free; 8 fish, 8 bobbing",                                                                                  // 1
    "3 moves; 1 fish, 1 bobbing, 1 wall",                                                                       // 2
    "2 moves; 3 fish",                                                                                          // 3
    "2 moves, hint; 3 fish, 1 bobbing, 1 jellyfish, 1 wall",                                                    // 4
    "4 moves, hint; 3 fish, 1 key, 1 door, 2 wall, 1 worm",                                                     // 5
    "4 moves, hint; 10 fish",                                                                                   // 6
    "1 moves, hint; 3 fish, 1 patrolling, 2 rotating",                                                          // 7
    "3 moves, hint; 6 fish, 3 bobbing, 2 jellyfish, 1 key, 1 door, 3 wall",                                     // 8
    "free; 1 boss",                                                                                             // 9
    "4 moves; 1 fish, 6 robot, 3 gun",                                                                          // 10
    "2 moves, hint; 3 fish, 1 patrolling, 2 rotating, 1 jellyfish, 1 wall",                                     // 11
    "3 moves, hint; 5 fish, 4 jellyfish",                                                                       // 12
    "5 moves; 5 fish, 1 shielded, 1 rotating, 4 blaster, 4 wall, 1 worm",                                       // 13
    "5 moves; 8 robot, 4 gun",                                                                                  // 14
    "4 moves, hint; 10 fish",                                                                                   // 15
    "free; 1 boss",                                                                                             // 16
    "5 moves, hint; 8 fish, 5 bobbing, 1 patrolling, 4 blaster, 1 wall",                                        // 17
    "5 moves; 5 fish, 1 rotating, 3 blaster, 4 wall",                                                           // 18
    "5 moves, hint; 7 fish, 4 shielded",                                                                        // 19
    "5 moves; 2 fish, 8 robot, 4 gun",                                                                          // 20
    "8 moves, hint; 18 fish, 5 shielded",                                                                       // 21
    "0 moves; 3 fish, 2 patrolling",                                                                            // 22
    "3 moves, hint; 9 fish",                                                                                    // 23
    "2 moves, hint; 4 fish, 1 robot, 1 rotating, 7 blaster, 1 gun, 1 jellyfish, 1 key, 1 door, 2 wall, 1 worm", // 24
    "free; 1 boss",                                                                                             // 25
};

// The fifth level has none of the counted objects, so its recipe ends after the budget.
const std::vector<std::string> mayaRecipes{
    "5 moves, hint; 15 fish, 1 bobbing, 3 wall",                                       // 1
    "3 moves, hint; 7 fish",                                                           // 2
    "4 moves, hint; 11 fish",                                                          // 3
    "3 moves, hint; 2 fish, 2 wall",                                                   // 4
    "10 moves",                                                                        // 5
    "4 moves, hint; 12 fish",                                                          // 6
    "4 moves, hint; 10 fish",                                                          // 7
    "4 moves, hint; 8 fish, 8 bobbing, 1 patrolling",                                  // 8
    "4 moves, hint; 10 fish",                                                          // 9
    "2 moves, hint; 3 fish, 3 bobbing, 3 shielded",                                    // 10
    "3 moves, hint; 6 fish",                                                           // 11
    "4 moves, hint; 9 fish, 9 bobbing",                                                // 12
    "5 moves, hint; 16 fish",                                                          // 13
    "6 moves, hint; 24 fish, 3 blaster, 1 wall",                                       // 14
    "2 moves, hint; 8 fish, 3 jellyfish, 2 wall",                                      // 15
    "8 moves, hint; 24 fish, 24 bobbing, 1 wall",                                      // 16
    "5 moves, hint; 14 fish",                                                          // 17
    "2 moves, hint; 4 fish, 1 patrolling, 1 rotating, 1 blaster, 1 jellyfish, 1 wall", // 18
    "6 moves, hint; 12 fish, 5 shielded",                                              // 19
    "2 moves, hint; 3 fish, 1 patrolling, 6 blaster, 3 jellyfish, 1 wall",             // 20
    "4 moves, hint; 9 fish, 2 shielded",                                               // 21
    "1 moves, hint; 1 fish, 6 blaster, 3 jellyfish",                                   // 22
    "5 moves, hint; 15 fish, 1 blaster",                                               // 23
    "9 moves, hint; 16 fish, 6 bobbing, 6 blaster, 3 wall",                            // 24
    "free; 1 boss, 8 jellyfish",                                                       // 25
    "1 moves, hint; 10 fish, 4 shielded, 10 rotating, 29 blaster",                     // 26
};

// Builds the text from the table with its default chance of 0.5. A change to the wording or the
// order of kinds here has to be made in both lists as well.
std::string recipeOf(const LevelId& id) {
    const LevelData level = id.table();
    // These two count the fish or cannons that pass a test. Their result is signed, as is that of
    // std::ssize, so all the counts fit the one array without narrowing.
    const auto fish = [&](auto test) { return std::ranges::count_if(level.fish, test); };
    const auto cannons = [&](auto test) { return std::ranges::count_if(level.cannon, test); };
    // The order of this array is the order within the text. A boss entry counts only in a level of
    // the boss kind. A cannon that patrols is never counted as rotating, even if it has a
    // rotspeed, but a blaster is counted as such along with either.
    const std::pair<std::string_view, std::ptrdiff_t> counts[] = {
        {"fish", std::ssize(level.fish)},
        {"bobbing", fish([](const FishEntry& one) { return one.bob.has_value(); })},
        {"shielded", fish([](const FishEntry& one) { return one.shield; })},
        {"robot", std::ssize(level.robotfish)},
        {"boss", level.type == LevelKind::boss ? std::ssize(level.boss) : 0},
        {"patrolling", cannons([](const CannonEntry& one) { return one.patrol.has_value(); })},
        {"rotating", cannons([](const CannonEntry& one) { return !one.patrol && one.rotspeed; })},
        {"blaster", cannons([](const CannonEntry& one) { return one.type == CannonType::blaster; })},
        {"gun", std::ssize(level.gun)},
        {"jellyfish", std::ssize(level.jellyfish)},
        {"key", std::ssize(level.keys)},
        {"door", std::ssize(level.doors)},
        {"wall", std::ssize(level.walls)},
        {"worm", std::ssize(level.worm)},
    };
    std::string recipe = level.noMoves ? "free" : fmt::format("{} moves", level.moves);
    if (getHint(id.campaign, id.number)) recipe += ", hint";
    // The first object follows a semicolon and the rest follow commas: std::exchange hands out the
    // present separator and leaves ", " for the next. The fourth normal level grows from "2 moves"
    // to "2 moves, hint", then "2 moves, hint; 3 fish", then "2 moves, hint; 3 fish, 1 bobbing". A
    // kind that is skipped does not use up the semicolon.
    std::string_view separator = "; ";
    for (const auto& [kind, count] : counts)
        if (count > 0) recipe += fmt::format("{}{} {}", std::exchange(separator, ", "), count, kind);
    return recipe;
}

// Layouts are built from rows and mirror images, so moving one fish can add or lose another unnoticed.
TEST(LevelData, EveryLevelHasItsBudgetAndItsObjects) {
    // The lists hold 25 and 26 recipes, so there must be 51 levels. A level added without its
    // recipe stops the test here, before the loop looks it up.
    ASSERT_EQ(everyLevel().size(), normalRecipes.size() + mayaRecipes.size());
    for (const LevelId& id : everyLevel())
        EXPECT_EQ(recipeOf(id), (id.campaign == Campaign::normal ? normalRecipes : mayaRecipes).at(id.number - 1))
            << id;
}

// Where the screen's size places a wall's right end or a jellyfish; a missing height may be any.
TEST(LevelData, PlacesWallsAndJellyfishByTheScreenSize) {
    struct Placed {
        LevelId id;
        // Each place is an x and perhaps a y; empty braces leave the y open. Only some objects
        // need be listed: the first maya level has three walls and one place here.
        std::vector<std::pair<double, std::optional<double>>> walls, jellyfish;
    };
    const Placed levels[] = {
        {{Campaign::maya, 1}, {{780, {}}}, {}},
        {{Campaign::maya, 4}, {{1010, 319.97}, {320, 590.03}}, {}},
        {{Campaign::maya, 15}, {{980, 216.8}, {980, 533.6}}, {{0, 216.8}, {0, 533.6}}},
        {{Campaign::maya, 20}, {{780, {}}}, {{640, {}}}},
        {{Campaign::maya, 22}, {}, {{640, {}}, {640, {}}, {640, {}}}},
        {{Campaign::maya, 24}, {{1180, {}}}, {}},
    };
    // The places are rounded to two decimals at most, so each axis may be off by just under 0.01.
    // An open height passes whatever it is.
    const auto isAt = [](Vec2 at, const std::pair<double, std::optional<double>>& place) {
        return std::abs(at.x - place.first) < 0.01 && (!place.second || std::abs(at.y - *place.second) < 0.01);
    };
    for (const auto& [id, walls, jellyfish] : levels) {
        const LevelData level = id.table();
        std::vector<Vec2> wallEnds, jellyfishAt;
        for (const WallEntry& wall : level.walls) wallEnds.push_back(wall.at);
        for (const JellyfishEntry& one : level.jellyfish) jellyfishAt.push_back(one.at);
        // Pairs of pointers let one loop serve both walls and jellyfish, and let it erase from the
        // found lists themselves.
        for (const auto& [wanted, found] : {std::pair{&walls, &wallEnds}, std::pair{&jellyfish, &jellyfishAt}})
            for (const auto& place : *wanted) {
                // Each match is taken out, so one object cannot answer for two places. The three
                // jellyfish at x 640 in maya 22 therefore have to be three separate ones. The
                // assertion keeps end() from being erased when nothing matches.
                const auto match = std::ranges::find_if(*found, [&](Vec2 at) { return isAt(at, place); });
                ASSERT_NE(match, found->end()) << id << " has nothing at x " << place.first;
                found->erase(match);
            }
    }
    // The fish of this level stand in one column, halfway across a width of 640.
    for (const FishEntry& fish : LevelId{Campaign::normal, 3}.table().fish) EXPECT_EQ(fish.at.x, 320);
}

TEST(LevelData, ThereIsNothingOutsideACampaign) {
    // The numbers lie just outside or further off: 25 normal levels make 26 the first one missing,
    // and 26 maya levels make it 27. Both lookups must come back empty, for zero and negative
    // numbers too.
    for (const LevelId id :
         {LevelId{Campaign::normal, 0}, {Campaign::normal, 26}, {Campaign::maya, -1}, {Campaign::maya, 27}}) {
        EXPECT_FALSE(getData(id.campaign, id.number, [] { return 0.0; })) << id;
        EXPECT_FALSE(getHint(id.campaign, id.number)) << id;
    }
}

TEST(LevelData, ChancePlacesRobotFishAndLowGunsWithinTheirRanges) {
    const LevelId arsenal{Campaign::normal, 20};
    // The two tables take the ends of chance: 0 is the lowest draw, and the other is just under 1.
    const LevelData least = arsenal.table(0);
    const LevelData most = arsenal.table(0.999999);

    for (const RobotFishEntry& robot : least.robotfish) EXPECT_EQ(robot.at.y, 1);
    // The height must be exactly 585. Plain scaling from 1 to 585 would end at 584.9994 and fail,
    // so the draw has to fall on whole units.
    for (const RobotFishEntry& robot : most.robotfish) EXPECT_EQ(robot.at.y, 585);
    // For each gun, its height at the lowest and at the highest draw. Chance moves the first three
    // by 21.28 units, towards a smaller y as the draw grows, and leaves the fourth where it is.
    const std::pair<double, double> heights[] = {{674.8, 653.52}, {674.8, 653.52}, {744.8, 723.52}, {522, 522}};
    for (std::size_t i = 0; i < std::size(heights); ++i) {
        EXPECT_NEAR(least.gun.at(i).at.y, heights[i].first, 0.01) << i;
        EXPECT_NEAR(most.gun.at(i).at.y, heights[i].second, 0.01) << i;
    }
}

TEST(LevelData, EachBossStartsOnItsOwnPath) {
    // These are the four levels whose recipes have a boss.
    const std::pair<LevelId, Vec2> starts[] = {{{Campaign::normal, 9}, {187, 159.57}},
                                               {{Campaign::normal, 16}, {252.7, 148.1}},
                                               {{Campaign::normal, 25}, {186.2, 425.6}},
                                               {{Campaign::maya, 25}, {186.2, 187.47}}};
    for (const auto& [id, start] : starts) {
        // The point is worked out from the boss's path and its starting angle together, so a
        // change to either one that moves the start by 0.01 or more is noticed.
        const BossEntry boss = id.table().boss.at(0);
        EXPECT_LT(getDist(boss.pathPoint(boss.degrees) - start), 0.01) << id;
    }
}

} // namespace
} // namespace inkaroo
