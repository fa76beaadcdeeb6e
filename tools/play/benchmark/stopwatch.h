/*
 * Times a single run of some work on a clock that never goes back.
 */
#pragma once

#include "engine/time.h"

namespace inkaroo {

template <class Work>
Ms timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

} // namespace inkaroo
