/*
 * Turns requests for timers, tweens and frame handlers into scheduler tasks that share the scope's
 * lifetime, and registers touch handlers. Ending that lifetime is how cancelAll stops the tasks
 * together. Durations are measured by a task's age in frames, not by a clock. A tween feeds its
 * eased progress to a step function and calls its done callback after the last step.
 */
#include "engine/scope.h"

#include "engine/engine.h"

#include <algorithm>

namespace inkaroo {
namespace {

// Keeps rounding from making a tween of exactly N frames last N + 1.
constexpr Ms slack{1e-6};

struct TimerTask final : FrameTask {
    // The interval is rounded to whole frames and is at least 1, so an interval of 0 fires in
    // every frame and run never divides by zero.
    TimerTask(Ms interval, Callback action, int times)
        : frames(std::max<FrameNumber>(std::llround(interval / toMs(1)), 1)), remaining(times),
          callback(std::move(action)) {}

    void run(FrameNumber age) override {
        if (age % frames != 0) return;
        // With times at 3 the third firing stops the timer, while 0 or less repeats without end.
        // It is stopped before the callback, which therefore sees it as finished.
        if (remaining > 0 && --remaining == 0) stopped = true;
        callback();
    }

    FrameNumber frames;
    int remaining;
    Callback callback;
};

struct TweenTask final : FrameTask {
    TweenTask(const Timing& pace, std::function<void(double)> onStep, Callback onDone)
        : timing(pace), step(std::move(onStep)), done(std::move(onDone)) {}

    void run(FrameNumber age) override {
        const Ms elapsed = toMs(age) - timing.delay;
        if (elapsed < -slack) return;
        const bool last = elapsed >= timing.time - slack;
        // The last step passes 1 itself, so the goal does not depend on the curve's rounding. A
        // tween with a time of 0 is on its last step at once and never reaches the division.
        step(last ? 1 : ease(timing.curve, elapsed / timing.time));
        // The step may have ended this tween, for instance by removing its target, and then done
        // is not called.
        if (!last || !running()) return;
        stopped = true;
        if (done) done();
    }

    Timing timing;
    std::function<void(double)> step;
    Callback done;
};

} // namespace

void Scope::cancelAll() {
    lifetime->ended = true;
    // Old tasks keep the ended lifetime, while the new one lets the scope be used again at once.
    lifetime = std::make_shared<Lifetime>();
}

Timer Scope::after(Ms delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Timer Scope::every(Ms interval, Callback callback, int times) {
    return engine.scheduler.add(Phase::timers, std::make_shared<TimerTask>(interval, std::move(callback), times),
                                lifetime);
}

Subscription Scope::eachFrame(Callback callback) {
    return engine.scheduler.add(Phase::handlers, std::move(callback), lifetime);
}

Subscription Scope::eachFrameLate(Callback callback) {
    return engine.scheduler.add(Phase::lateHandlers, std::move(callback), lifetime);
}

Tween Scope::tween(const Ref<Node>& target, const Pose& to, const Timing& timing, Callback done) {
    auto step = [target, goal = to.perAxis(), start = std::optional<Pose>{}](double progress) mutable {
        // Read at the first step and not when the tween is made, so changes during the delay count
        // toward the start.
        if (!start) start = goal.readFrom(*target);
        blendPoses(*target, *start, goal, progress);
    };
    auto task = std::make_shared<TweenTask>(timing, std::move(step), std::move(done));
    // The tween depends on its target's life as well as on the scope's.
    task->targetLifetime = target->lifetime();
    return engine.scheduler.add(Phase::tweens, std::move(task), lifetime);
}

Tween Scope::tweenFrom(const Ref<Node>& target, const Pose& from, const Timing& timing, Callback done) {
    // Must be read before the next line overwrites it. An object at alpha 1 with a `from` of alpha
    // 0 turns clear at once, even if there is a delay, and then fades back to 1.
    const Pose present = from.readFrom(*target);
    from.applyTo(*target);
    return tween(target, present, timing, std::move(done));
}

Tween Scope::tweenValue(double& value, double to, const Timing& timing, Callback done) {
    // The value is held by reference, so it has to outlive the tween.
    auto step = [&value, to, start = std::optional<double>{}](double progress) mutable {
        if (!start) start = value;
        value = std::lerp(*start, to, progress);
    };
    return animate(timing, step, std::move(done));
}

Tween Scope::animate(const Timing& timing, std::function<void(double)> step, Callback done) {
    return engine.scheduler.add(Phase::tweens, std::make_shared<TweenTask>(timing, std::move(step), std::move(done)),
                                lifetime);
}

Subscription Scope::onTouch(const Ref<Node>& target, TouchHandler handler) {
    // Removal has already cleared a dead target's handlers, so nothing is added and the caller
    // gets an empty subscription.
    return target->alive() ? listen(target->touchHandlers, std::move(handler)) : Subscription{};
}

Subscription Scope::onScreenTouch(TouchHandler handler) {
    return listen(engine.screenTouches, std::move(handler));
}

} // namespace inkaroo
