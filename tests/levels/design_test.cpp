/*
 * Checks every level that has a stored solution against the solver's model: the solution must be
 * fair, the move budget tight and the layout free of overlaps. The Puzzle tests run once for each
 * such level, with its table and solution loaded by the fixture. The tests after them check single
 * findings: a wall that blocks a known short cut, the timing window of a turning barrel, and the
 * roles found for walls and jellyfish. None of them starts the game itself.
 */
#include "levels/every_level.h"
#include "solver/fairness.h"
#include "solver/replay.h"
#include "solver/roles.h"
#include "solver/shapes.h"
#include "solver/solutions.h"

#include <algorithm>

// What makes a puzzle good, checked on the solver's model. `inkaroo-solve` searches much harder than these do.
namespace inkaroo::solver {
namespace {

// A level whose solution is empty is left out, so the tests may use solution.front() without
// asking.
std::vector<LevelId> puzzles() {
    std::vector<LevelId> levels = everyLevel();
    std::erase_if(levels, [](const LevelId& id) { return solutionOf(id.campaign, id.number).empty(); });
    return levels;
}

class Puzzle : public testing::TestWithParam<LevelId> {
protected:
    // Members are initialised in the order they are declared, so id has to stay above the two that
    // are built from it.
    const LevelId id = GetParam();
    const LevelData level = id.table();
    const Plan solution = solutionOf(id.campaign, id.number);
};

TEST_P(Puzzle, HasAFairSolutionThatOpensWithItsHint) {
    // A level without a hint skips this part. Where there is one, it must name the solution's
    // first tap and the level's own starting place, so moving the start means updating the hint.
    if (const auto hint = getHint(id.campaign, id.number)) {
        EXPECT_EQ(hint->tap, solution.front().tap);
        EXPECT_EQ(hint->start, level.start);
    }
    const Fairness fairness = judge(level, solution);
    // These are tests of timing.
    if (id.is(Campaign::normal, 22) || id.is(Campaign::normal, 24))
        EXPECT_GT(fairness.share, 0);
    else
        EXPECT_TRUE(fairness.isFair()) << fairness.share << ", window " << fairness.window.value_or(-1);
}

TEST_P(Puzzle, HasNoWinWithManyMovesToSpare) {
    if (level.noMoves || !level.robotfish.empty()) return;
    LevelData tighter = level;
    // A budget of 8 is tried with 5, and one of 4 with 2. Budgets of 1 and 2 leave nothing to try.
    tighter.moves -= level.moves >= 6 ? 3 : 2;
    if (tighter.moves < 1) return;
    // The beam and the number of taps bound the search, so finding no win is evidence and not
    // proof.
    const auto win = findShortestWin(Model{tighter}, {.beam = 60, .taps = 1000});
    EXPECT_FALSE(win) << toText(*win);
}

TEST_P(Puzzle, KeepsItsObjectsApartAndClearOfTheButtons) {
    struct Disc {
        Vec2 at;
        double radius;
    };
    // The disc of the finish is centred 15 units above its point.
    std::vector<Disc> discs{{level.start, 40}, {level.finish - Vec2{0, 15}, 45}};
    for (const FishEntry& fish : level.fish) discs.push_back({fish.at, radiusOf(fish)});
    for (const CannonEntry& cannon : level.cannon) discs.push_back({cannon.at, cannonRadius});
    for (const GunEntry& gun : level.gun) discs.push_back({gun.at, 35});
    for (const KeyEntry& key : level.keys) discs.push_back({key.at, 32});

    std::vector<Rect> bars;
    for (const WallEntry& wall : level.walls) bars.push_back(boxOf(wall));
    for (const DoorEntry& door : level.doors) bars.push_back(boxOf(door));
    for (const JellyfishEntry& jellyfish : level.jellyfish) bars.push_back(boxOf(jellyfish));

    constexpr Rect water{-2, 0, 644, 846};
    for (auto disc = discs.begin(); disc != discs.end(); ++disc) {
        const auto [at, radius] = *disc;
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        // The two opposite corners of the square around the disc lie in the water only if the
        // whole disc does.
        EXPECT_TRUE(water.contains(at - Vec2{radius, radius}) && water.contains(at + Vec2{radius, radius}));
        // Comparing with earlier discs only takes each pair once and never a disc with itself.
        for (auto other = discs.begin(); other != disc; ++other)
            EXPECT_GE(getDist(at - other->at), radius + other->radius);
        for (const Rect& box : bars) {
            // Clamping the centre to the box gives the box's nearest point. For a centre at 100,
            // 100 and a box from 150, 80 to 200, 120 that is 150, 100, at a distance of 50. A
            // centre inside the box gives 0 and fails.
            const Vec2 nearest{std::clamp(at.x, box.x, box.right()), std::clamp(at.y, box.y, box.bottom())};
            EXPECT_GE(getDist(at - nearest), radius);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaigns, Puzzle, testing::ValuesIn(puzzles()), testing::PrintToStringParamName());

// A wall that only bars a shorter way is easily moved aside unnoticed. These short cuts were found by the search.
TEST(Walls, BarTheShortCutsThatTheSearchFoundWithoutThem) {
    struct ShortCut {
        LevelId id;
        // Counted from 0, so 1 is the second wall in the level's table.
        std::size_t wall;
        Plan plan;
    };
    const ShortCut shortCuts[] = {
        {{Campaign::maya, 24},
         1,
         {after(25, tap(42, 787)), after(88, tap(151, 934)), after(173, tap(64, 87)), after(559, tap(128, 54)),
          after(963, tap(492, 27)), after(1120, tap(569, 806)), after(1435, tap(10, 30)), after(1796, tap(600, 182))}},
    };
    for (const auto& [id, wall, plan] : shortCuts) {
        const LevelData level = id.table();
        LevelData open = level;
        open.walls.erase(open.walls.begin() + static_cast<std::ptrdiff_t>(wall));
        // The same plan has to win without the wall and fail with it, and take fewer moves than
        // the stored solution; otherwise it is no short cut.
        EXPECT_TRUE(wins(Model{open}, plan)) << id;
        EXPECT_FALSE(wins(Model{level}, plan)) << id;
        EXPECT_LT(countMoves(plan), countMoves(solutionOf(id.campaign, id.number))) << id;
    }
}

// Were it fired at once, a barrel that starts just short of its angle would leave the finger a frame or two.
TEST(Solver, LetsABarrelThatStartsNearItsShotComeRoundFirst) {
    LevelData level{.start = {320, 800}, .finish = {320, 150}, .moves = 2};
    level.fish.push_back({{560, 480}});
    level.cannon.push_back({.at = {320, 480}, .shots = 1, .rotspeed = 2});
    const Plan plan{tap(320, 480), fireAtAngle(0), tap(320, 150)};
    // Changes the shared level's barrel before each judgement, so the calls differ in the starting
    // angle alone.
    const auto windowFrom = [&](double drawn) {
        level.cannon.front().realrot = drawn;
        const Fairness fairness = judge(level, plan, 20);
        EXPECT_EQ(fairness.share, 1) << drawn;
        return fairness.window;
    };

    // A start a quarter turn away gives the full window, which the near starts must then match
    // exactly.
    const auto whole = windowFrom(-90);
    EXPECT_GE(whole, 2 * Fairness::leastWindow);
    for (const double drawn : {-1, -2, -6, -12}) EXPECT_EQ(windowFrom(drawn), whole) << drawn;
}

TEST(Solver, FindsABankShotAndTellsAWallThatMattersFromADecoration) {
    LevelData level = LevelId{Campaign::normal, 4}.table();
    // At a height of 900 this wall lies below the water, which ends at 846, so it is there as the
    // decoration.
    level.walls.push_back({{100, 900}});

    const auto win = findShortestWin(Model{level}, {});
    ASSERT_TRUE(win);
    EXPECT_EQ(countMoves(*win), 2);
    EXPECT_TRUE(wins(Model{level}, *win));

    const std::vector<Role> roles = findRoles(level, *win, 2, {});
    // The level's own wall and jellyfish and the added wall make three. The size is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(roles.size(), 3);
    EXPECT_EQ(roles[0].reason, "needed");
    EXPECT_EQ(roles[1].reason, "alone bars a win without jellyfish 1");
    EXPECT_EQ(roles[2].reason, "");
}

} // namespace
} // namespace inkaroo::solver
