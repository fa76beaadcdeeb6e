#pragma once

#include <chrono>
#include <cstdint>

namespace inkaroo {

using namespace std::chrono_literals;

using Ms = std::chrono::duration<double, std::milli>;

// Time is the frame count: nothing in the game reads the wall clock.
using FrameNumber = std::int64_t;
inline constexpr int framesPerSecond = 60;

constexpr Ms toMs(FrameNumber frames) {
    return Ms{static_cast<double>(frames) * 1000 / framesPerSecond};
}

} // namespace inkaroo
