/*
 * Works through a queue of build steps from a frame callback, which ends with the last step.
 */
#include "screens/staged_builder.h"

#include "frame/loader.h"

namespace inkaroo {

void StagedBuilder::run(std::deque<Callback> buildSteps) {
    steps = std::move(buildSteps);
    steps.emplace_front([] {});
    running = scope.eachFrame([this] { step(); });
}

void StagedBuilder::step() {
    const Callback work = std::move(steps.front());
    steps.pop_front();
    // Ended before the last step runs: if that step calls `run`, the new subscription must not be
    // cleared afterwards.
    if (steps.empty()) running = {};
    work();
    loader.updateLoader();
}

} // namespace inkaroo
