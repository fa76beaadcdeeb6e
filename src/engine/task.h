#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace inkaroo {

using Callback = std::function<void()>;

// Shared by everything that one Scope started, so that they all stop at one stroke.
struct Lifetime {
    bool ended = false;
};

// Something that will be called back later. Stopping it only marks it, which is safe even from inside its own
// callback; whoever runs it drops it when it next tidies up.
struct Task {
    bool stopped = false;
    std::shared_ptr<const Lifetime> lifetime;
    // That of the display object it works on.
    std::shared_ptr<const Lifetime> targetLifetime;

    bool running() const {
        return !stopped && !(lifetime && lifetime->ended) && !(targetLifetime && targetLifetime->ended);
    }
};

// Owns a task: destroying or reassigning the handle cancels it. It is true while the task is pending or running.
class [[nodiscard]] TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& owned) : task(owned) {}
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&& other) noexcept {
        if (this != &other) {
            cancel();
            task = std::move(other.task);
        }
        return *this;
    }
    ~TaskHandle() { cancel(); }

    explicit operator bool() const {
        const auto held = task.lock();
        return held && held->running();
    }

    // Lets the task run on unheld, until it is done or its scope ends.
    void detach() { task.reset(); }

private:
    void cancel() {
        if (const auto held = task.lock()) held->stopped = true;
    }

    std::weak_ptr<Task> task;
};

using Timer = TaskHandle;
using Tween = TaskHandle;
using Subscription = TaskHandle;

} // namespace inkaroo
