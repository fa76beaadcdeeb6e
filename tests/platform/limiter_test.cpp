#include "platform/desktop/limiter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace inkaroo {
namespace {

constexpr int rate = 22050;
const double ceiling = std::pow(10, Limiter::ceilingDb / 20);

// The same tone in both channels, at a quarter of the rate: with this phase every sample falls 3 dB under its peak.
std::vector<float> tone(double amplitude, double seconds, double phase = std::numbers::pi / 4) {
    std::vector<float> stereo;
    for (int sample = 0; sample < static_cast<int>(seconds * rate); ++sample) {
        const auto value = static_cast<float>(amplitude * std::sin(std::numbers::pi / 2 * sample + phase));
        stereo.insert(stereo.end(), {value, value});
    }
    return stereo;
}

float peakOf(std::span<const float> stereo) {
    float peak = 0;
    for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Limiter, BelowTheCeilingOnlyDelays) {
    Limiter limiter{rate};
    const std::vector<float> quiet = tone(0.5, 1);
    std::vector<float> heard = quiet;
    limiter.process(heard);
    const auto delay =
        static_cast<std::size_t>(std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin());
    ASSERT_LT(delay, 200u);
    EXPECT_TRUE(std::equal(heard.begin() + static_cast<std::ptrdiff_t>(delay), heard.end(), quiet.begin()));
    EXPECT_EQ(limiter.work().pressed, 0);
    EXPECT_EQ(limiter.work().deepest, 0);
}

// Its samples lie under the ceiling, but the wave between them does not.
TEST(Limiter, HoldsThePeaksBetweenTheSamples) {
    Limiter limiter{rate};
    std::vector<float> heard = tone(1, 1);
    ASSERT_LT(peakOf(heard), ceiling);
    limiter.process(heard);
    EXPECT_LE(peakOf(heard), ceiling * std::numbers::sqrt2 / 2 + 0.001);
    EXPECT_GT(limiter.work().pressed, 0);
    // Found within a fifth of a decibel, and never under.
    EXPECT_NEAR(20 * std::log10(limiter.work().peakIn), 0.1, 0.1);
}

// Many sounds at once, out of quiet: caught from their first peak, and let go slowly after them.
TEST(Limiter, CatchesAPileUpAtOnceAndLetsGoAfterIt) {
    Limiter limiter{rate};
    std::vector<float> heard = tone(0.1, 0.5, 0);
    const std::vector<float> loud = tone(2, 0.5, 0);
    heard.insert(heard.end(), loud.begin(), loud.end());
    const std::vector<float> after = tone(0.1, 1.5, 0);
    heard.insert(heard.end(), after.begin(), after.end());
    limiter.process(heard);

    EXPECT_LE(peakOf(heard), ceiling + 0.001);
    EXPECT_NEAR(limiter.work().deepest, 20 * std::log10(2 / ceiling), 0.1);
    const std::span<const float> settled{heard.end() - rate / 2, heard.end()};
    EXPECT_NEAR(peakOf(settled), 0.1, 0.001);
    // Released over about 150 ms, not at once.
    constexpr std::ptrdiff_t burstEnd = std::ptrdiff_t{2} * rate;
    const std::span<const float> justAfter{heard.begin() + burstEnd + rate / 100, rate / 50};
    EXPECT_LT(peakOf(justAfter), 0.09);
}

} // namespace
} // namespace inkaroo
