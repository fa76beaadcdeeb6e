/*
 * Measures the baked sounds and music as samples, with no game running. Each test loads a folder
 * through loadRecordings and checks format, length, level, seams or likeness. The recipe or score
 * text that comes with a recording steers some checks: it tells whether an effect loops and how
 * long a bar of a track lasts.
 */
#include "recording.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>

namespace inkaroo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int gameRate = 22050;

bool loops(const Recording& effect) {
    // The line break in the pattern means that the word counts only at the start of a line, and
    // not on the first line of the recipe.
    return effect.source.find("\nloops ") != std::string::npos;
}

// A click is a step across the seam that is far larger than the steps just before it.
void expectSeamless(const Recording& loop) {
    const std::vector<double>& samples = loop.samples;
    const std::size_t channels = loop.channels;
    // The floor keeps a loop with a nearly silent end from failing over a tiny seam: steps up to
    // 1.5 times 0.002, or 0.003, pass in any case.
    double usualStep = 0.002;
    // Covers the last 100 steps of each channel. Samples are interleaved, so the previous one of
    // the same channel lies a channel count back, and the recording must be longer than 100
    // samples a channel.
    for (std::size_t at = samples.size() - 100 * channels; at < samples.size(); ++at)
        usualStep = std::max(usualStep, std::abs(samples[at] - samples[at - channels]));
    for (std::size_t channel = 0; channel < channels; ++channel)
        EXPECT_LE(std::abs(samples[channel] - samples[samples.size() - channels + channel]), 1.5 * usualStep);
}

// The correlation of two openings: 1 for the same sound at any volume.
double likeness(const Recording& one, const Recording& other) {
    // At most 22050 samples are compared, which is one second in mono but half a second in stereo.
    const std::size_t count = std::min({one.samples.size(), other.samples.size(), std::size_t{gameRate}});
    const auto product = [count](const Recording& a, const Recording& b) {
        return std::inner_product(a.samples.data(), a.samples.data() + count, b.samples.data(), 0.0);
    };
    // Dividing by both energies cancels the volume, and the absolute value makes an inverted copy
    // count as alike. A silent opening gives 0 / 0, which is not a number and so fails the check
    // that uses it.
    return std::abs(product(one, other)) / std::sqrt(product(one, one) * product(other, other));
}

double barSeconds(const Recording& track) {
    std::smatch header;
    if (!std::regex_search(track.source, header, std::regex(R"(M:(\d+)/(\d+)\nL:.*\nQ:(\d+)/(\d+)=(\d+))"))) return NAN;
    const auto number = [&](int group) { return std::stod(header[group]); };
    // The length of the bar over the length of the beat gives beats to a bar. M:3/4 with Q:1/4=120
    // gives 3 beats of half a second, so 1.5 seconds. A score without these lines in this order
    // yields NAN, which no EXPECT_NEAR accepts.
    return number(1) / number(2) / (number(3) / number(4)) * 60 / number(5);
}

// Their levels against the music and each other are the loudness test's.
TEST(BakedSound, EffectsAreMonoAtTheGameRateAndDoNotClick) {
    for (const Recording& effect : loadRecordings("sounds")) {
        SCOPED_TRACE(effect.name);
        EXPECT_EQ(effect.rate, gameRate);
        EXPECT_EQ(effect.channels, 1);
        if (loops(effect)) {
            expectSeamless(effect);
        } else {
            // The last three milliseconds reach back past the silence that pads every effect.
            EXPECT_NEAR(effect.samples.front(), 0, 0.001);
            EXPECT_THAT(std::vector(effect.samples.end() - 66, effect.samples.end()),
                        testing::Each(testing::DoubleNear(0, 0.003)));
        }
    }
}

// The help star moves its mouth once for each.
TEST(BakedSound, VoicesAreSingleSyllables) {
    std::vector<double> lengths;
    for (const Recording& effect : loadRecordings("sounds"))
        if (effect.name.starts_with("voice")) lengths.push_back(effect.seconds());
    EXPECT_THAT(lengths, AllOf(testing::SizeIs(19), testing::Each(AllOf(Ge(0.08), Le(0.25)))));
}

TEST(BakedSound, TracksStayUnderTheEffectsAndLoopInTime) {
    for (const Recording& track : loadRecordings("music")) {
        SCOPED_TRACE(track.name);
        EXPECT_EQ(track.rate, gameRate);
        EXPECT_EQ(track.channels, 2);
        EXPECT_GE(track.seconds(), 30);
        // The remainder is the signed distance to the nearest multiple, so a track slightly too
        // short also comes out near 0. For phrases of 12 seconds, 47.9995 gives -0.0005, where
        // fmod would give 11.9995.
        EXPECT_NEAR(std::remainder(track.seconds(), 8 * barSeconds(track)), 0, 0.001) << "not whole phrases";
        EXPECT_LT(track.loudest(2), -14);
        EXPECT_GT(track.quietest(1), -27);
        expectSeamless(track);
    }
}

TEST(BakedSound, NoTwoAreAlike) {
    for (const char* folder : {"sounds", "music"}) {
        const std::vector<Recording> all = loadRecordings(folder);
        // The inner loop stops before the outer one's recording, so each pair is compared once and
        // none with itself.
        for (auto one = all.begin(); one != all.end(); ++one)
            for (auto other = all.begin(); other != one; ++other)
                EXPECT_LT(likeness(*one, *other), 0.8) << one->name << " and " << other->name;
    }
}

} // namespace
} // namespace inkaroo
