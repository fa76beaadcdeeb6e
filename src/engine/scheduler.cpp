/*
 * Runs the tasks of each phase once a frame and frees the stopped ones in a separate sweep. A
 * stopped task is skipped but keeps its place until then. Tasks are stamped with the current frame
 * when added and first run in the next one, at age 1.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace inkaroo {
namespace {

struct HandlerTask final : FrameTask {
    explicit HandlerTask(Callback handler) : callback(std::move(handler)) {}
    void run(FrameNumber /*age*/) override { callback(); }

    Callback callback;
};

bool isRunning(const std::shared_ptr<FrameTask>& task) {
    return task->running();
}

} // namespace

TaskHandle Scheduler::add(Phase phase, std::shared_ptr<FrameTask> task, std::shared_ptr<const Lifetime> lifetime) {
    task->born = now;
    task->lifetime = std::move(lifetime);
    return TaskHandle{phases[static_cast<std::size_t>(phase)].emplace_back(std::move(task))};
}

TaskHandle Scheduler::add(Phase phase, Callback callback, std::shared_ptr<const Lifetime> lifetime) {
    return add(phase, std::make_shared<HandlerTask>(std::move(callback)), std::move(lifetime));
}

void Scheduler::runFrame() {
    ++now;
    // Lists are in order of birth, so the first task born in this frame ends the loop for its
    // phase.
    for (const Tasks& tasks : phases) {
        // By index, because a task may add tasks.
        for (std::size_t i = 0; i < tasks.size() && tasks[i]->born < now; ++i) {
            // Refers to the task itself and not to its slot, since adding a task may move the
            // list's storage.
            FrameTask& task = *tasks[i];
            if (task.running()) task.run(now - task.born);
        }
    }
}

void Scheduler::sweep() {
    // Freed only once the lists are whole again: what a callback holds may do anything as it goes.
    Tasks stopped;
    for (Tasks& tasks : phases) {
        for (auto& task : tasks)
            if (!task->running()) stopped.push_back(std::move(task));
        // Moving a task out left a null in its slot, and these are what is erased.
        if (!stopped.empty()) std::erase(tasks, nullptr);
    }
}

void Scheduler::clear() {
    // The lists are already empty when the tasks are destroyed, so whatever their callbacks
    // release finds no half-cleared list.
    const auto dropped = std::exchange(phases, {});
}

std::size_t Scheduler::count(Phase phase) const {
    return static_cast<std::size_t>(std::ranges::count_if(phases[static_cast<std::size_t>(phase)], isRunning));
}

} // namespace inkaroo
