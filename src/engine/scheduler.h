#pragma once

#include "engine/task.h"
#include "engine/time.h"

#include <array>
#include <cstddef>
#include <vector>

namespace inkaroo {

// The parts of a frame, in the order they run.
enum class Phase { timers, tweens, sprites, handlers, lateHandlers };

// A task that is run in every frame until it stops.
struct FrameTask : Task {
    virtual ~FrameTask() = default;
    // `age` counts the frames since it was added, so it is 1 the first time.
    virtual void run(FrameNumber age) = 0;

    FrameNumber born = 0;
};

// Runs the tasks of each phase in the order they were added. Game code reaches it through a Scope.
class Scheduler {
public:
    TaskHandle add(Phase phase, std::shared_ptr<FrameTask> task, std::shared_ptr<const Lifetime> lifetime);
    TaskHandle add(Phase phase, Callback callback, std::shared_ptr<const Lifetime> lifetime);

    void runFrame();
    // Frees the tasks that have stopped, with all that their callbacks hold.
    void sweep();
    void clear();

    FrameNumber frame() const { return now; }
    std::size_t count(Phase phase) const;

private:
    using Tasks = std::vector<std::shared_ptr<FrameTask>>;

    std::array<Tasks, static_cast<std::size_t>(Phase::lateHandlers) + 1> phases;
    FrameNumber now = 0;
};

} // namespace inkaroo
