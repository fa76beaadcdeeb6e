#pragma once

#include "engine/task.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace inkaroo {

// When a process is to get its SIGKILL. With neither set, it comes after the work.
struct Doom {
    std::optional<std::chrono::nanoseconds> afterTime;
    // Counts what SQLite writes. The write that crosses this mark is torn there.
    std::optional<std::size_t> afterBytes;
};

// What the work took, in a process that lived to the end of it.
struct Effort {
    std::chrono::nanoseconds time{};
    std::size_t bytes = 0;
};

// Does the work in a copy of this process, which shares its open files and is killed. Throws if it ends in any
// other way.
std::optional<Effort> workUntilKilled(const Callback& work, const Doom& doom = {});

} // namespace inkaroo
