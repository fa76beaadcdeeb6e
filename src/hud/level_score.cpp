/*
 * Turns a play time in frames into a score and a readable text, in whole numbers throughout with
 * halves rounded up.
 */
#include "hud/level_score.h"

#include "engine/time.h"

#include <fmt/format.h>

#include <algorithm>

namespace inkaroo {
namespace {

constexpr int topScore = 1000;
constexpr int framesPerMinute = 60 * framesPerSecond;
constexpr int framesPerTenth = framesPerSecond / 10;

// Halves go up.
constexpr int roundedQuotient(int dividend, int divisor) {
    return (dividend + divisor / 2) / divisor;
}

} // namespace

int levelScore(int frames) {
    return roundedQuotient(topScore * std::max(0, framesPerMinute - frames), framesPerMinute);
}

std::string formatFrameTime(int frames) {
    // Rounded before the split into minutes and seconds, so that a time a hair under a minute
    // carries over to 600 tenths and "1:00".
    const int tenths = roundedQuotient(frames, framesPerTenth);
    const int seconds = tenths / 10;
    const std::string whole = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    return tenths % 10 == 0 ? whole : fmt::format("{}.{}", whole, tenths % 10);
}

} // namespace inkaroo
