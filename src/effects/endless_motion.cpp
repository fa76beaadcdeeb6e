/*
 * Moves nodes through an unending series of legs, with one per-frame functor for each motion.
 * repeatLegs() gives a LegRunner to the scope, swingBetween() feeds it two alternating poses, and
 * breathe() runs two such swings on separate axes of one node.
 */
#include "effects/endless_motion.h"

#include "engine/random.h"

namespace inkaroo {
namespace {

class LegRunner {
public:
    LegRunner(Ref<Node> target, std::function<Leg(int)> source) : object(std::move(target)), legs(std::move(source)) {}

    void operator()() {
        // The source is asked only when a leg begins, so it may pick random targets as it goes.
        if (frames == 0) leg = legs(number);
        const Ms elapsed = toMs(++frames) - leg.timing.delay;
        if (elapsed <= Ms{}) return;
        // Read after the delay, so that moves made during the wait are taken in.
        if (!start) start = leg.to.readFrom(*object);

        const double progress = std::min(elapsed / leg.timing.time, 1.0);
        blendPoses(*object, *start, leg.to.perAxis(), ease(leg.timing.curve, progress));
        if (progress < 1) return;
        start.reset();
        frames = 0;
        ++number;
    }

private:
    Ref<Node> object;
    std::function<Leg(int)> legs;
    Leg leg;
    std::optional<Pose> start;
    int number = 0;
    FrameNumber frames = 0;
};

} // namespace

Subscription repeatLegs(Scope& scope, const Ref<Node>& object, std::function<Leg(int)> leg) {
    return scope.eachFrame(LegRunner{object, std::move(leg)});
}

Subscription swingBetween(Scope& scope, const Ref<Node>& object, const Pose& first, const Pose& second, Ms legTime) {
    return repeatLegs(scope, object, [=](int number) {
        return Leg{number % 2 == 0 ? first : second, {legTime, Ease::inOutQuad}};
    });
}

Breathing breathe(Scope& scope, const Ref<Node>& object) {
    constexpr double small = 0.9;
    constexpr double large = 1.1;
    const Vec2 rest{object->xScale, object->yScale};
    // The widths take 1500 ms a leg and the heights 1200 ms, so the pair repeats only after about
    // 12 s: 8 legs against 10.
    return {.width = swingBetween(scope, object, {.xScale = rest.x * small}, {.xScale = rest.x * large}, 1500ms),
            .height = swingBetween(scope, object, {.yScale = rest.y * large}, {.yScale = rest.y * small}, 1200ms)};
}

Leg badgeLeg(Random& random, Pose to, Ms time) {
    to.rotation = random.between(-10, 10);
    return {to, {time + Ms{random.between(0, 200)}, Ease::inOutQuad}};
}

} // namespace inkaroo
