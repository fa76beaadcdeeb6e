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
}

} // namespace
} // namespace inkaroo
