#include "monkey/outing.h"

#include <gtest/gtest.h>

namespace inkaroo {
namespace {

// inkaroo-monkey repeats a failure from its seed and these frames, and is the way to run for longer.
constexpr FrameNumber framesPerOuting = 12'000;
// Every platform with every stage of progress.
constexpr std::uint64_t outings = 12;

TEST(Monkey, BreaksNothingAndAlwaysFindsItsWayHome) {
    monkey::Tally tally;
    for (std::uint64_t seed = 0; seed < outings; ++seed)
        EXPECT_NO_THROW(monkey::run({.seed = seed, .frames = framesPerOuting}, tally));
    for (const char* place :
         {"slots", "normal", "options", "popup", "level", "defeat", "results", "hero obeyed", "way home"})
        EXPECT_TRUE(tally.contains(place)) << "it never got to: " << place;
    // Each outing starts once, and again after each quit or cut-off: a start that refuses the folder fails the run.
    EXPECT_GT(tally["start"], 2 * static_cast<int>(outings));
}

// Once the taps beneath a loading screen lost the hero in the taxi (2519), and the check that the hero obeys cried
// wolf on the scrolling map (2513).
TEST(Monkey, PlaysCleanWhereItOnceFoundFaults) {
    constexpr std::uint64_t firstSeed = 2513;
    constexpr std::uint64_t lastSeed = 2520;
    constexpr FrameNumber framesEach = 30'000;
    monkey::Tally tally;
    for (std::uint64_t seed = firstSeed; seed <= lastSeed; ++seed)
        EXPECT_NO_THROW(monkey::run({.seed = seed, .frames = framesEach}, tally));
}

} // namespace
} // namespace inkaroo
