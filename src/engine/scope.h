#pragma once

#include "engine/node.h"
#include "engine/tween.h"

namespace inkaroo {

// Starts timers, tweens and handlers, none of which outlives it. Each call returns the handle that owns the task:
// keep it to cancel or replace the task, or `detach()` it to leave the task to the scope.
// Whatever is started during a frame first runs in the next.
class Scope {
public:
    explicit Scope(Engine& owner) : engine(owner) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { lifetime->ended = true; }

    // Stops at once all that it has started. It can start more afterwards.
    void cancelAll();

    // A delay is taken to the nearest frame, and is at least one.
    Timer after(Ms delay, Callback callback);
    // 0 times repeats for ever.
    Timer every(Ms interval, Callback callback, int times = 0);

    Subscription eachFrame(Callback callback);
    // Runs after all the `eachFrame` handlers.
    Subscription eachFrameLate(Callback callback);

    // From the values that the target has when the delay ends. It dies with the target, without `done`.
    Tween tween(const Ref<Node>& target, const Pose& to, const Timing& timing, Callback done = {});
    // Sets the given values at once and returns to the present ones.
    Tween tweenFrom(const Ref<Node>& target, const Pose& from, const Timing& timing, Callback done = {});
    // The value must live as long as the scope.
    Tween tweenValue(double& value, double to, const Timing& timing, Callback done = {});
    // Hands `step` the eased progress in every frame, ending with 1.
    Tween animate(const Timing& timing, std::function<void(double)> step, Callback done = {});

    // A group is touched wherever one of its children is.
    Subscription onTouch(const Ref<Node>& target, TouchHandler handler);
    // Gets the touches that no display object took.
    Subscription onScreenTouch(TouchHandler handler);

    template <class Signature>
    Subscription listen(HandlerList<Signature>& signal, typename HandlerList<Signature>::Handler handler) {
        return signal.connect(std::move(handler), lifetime);
    }

    // Wraps a callback that somebody else will hold, so that it does nothing once the scope has moved on.
    template <class Function>
    auto guard(Function function) const {
        return [held = lifetime, call = std::move(function)](auto&&... args) {
            if (!held->ended) call(std::forward<decltype(args)>(args)...);
        };
    }

private:
    Engine& engine;
    std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();
};

} // namespace inkaroo
