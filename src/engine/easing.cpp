#include "engine/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace inkaroo {
namespace {

// Each family is written once, as the curve that ends gently; `reversed` and `bothWays` give the rest.
using Curve = double (*)(double);

double reversed(Curve out, double t) {
    return 1 - out(1 - t);
}

double bothWays(Curve out, double t) {
    return t < 0.5 ? reversed(out, 2 * t) / 2 : (1 + out(2 * t - 1)) / 2;
}

double quadratic(double t) {
    return 1 - (1 - t) * (1 - t);
}

double cubic(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

double exponential(double t) {
    return (1 - std::exp2(-10 * t)) / (1 - std::exp2(-10));
}

double overshoot(double t, double tension) {
    const double u = t - 1;
    return 1 + u * u * ((tension + 1) * u + tension);
}

// Passes its goal by a tenth.
double back(double t) {
    return overshoot(t, 1.70158);
}

// Passes its goal by a twentieth.
double halfBack(double t) {
    return overshoot(t, 1.165);
}

double spring(double t, double damping) {
    constexpr double period = 0.3;
    return 1 - std::exp2(-damping * t) * std::cos(2 * std::numbers::pi * t / period);
}

double elastic(double t) {
    return spring(t, 10);
}

// Swings a third as far, so that a scale which falls from 6 to 1 never passes through 0.
double tightElastic(double t) {
    return spring(t, 20);
}

// A fall and three hops, each half as long and a quarter as high as the last.
double bounce(double t) {
    constexpr std::array halfLengths{1.0, 0.5, 0.25, 0.125};
    double sinceTop = t * 2.75;
    std::size_t arc = 0;
    for (; arc + 1 < halfLengths.size() && sinceTop > halfLengths[arc]; ++arc)
        sinceTop -= halfLengths[arc] + halfLengths[arc + 1];
    return 1 - halfLengths[arc] * halfLengths[arc] + sinceTop * sinceTop;
}

} // namespace

double ease(Ease curve, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
    case Ease::linear: break;
    case Ease::inQuad: return reversed(quadratic, t);
    case Ease::outQuad: return quadratic(t);
    case Ease::inOutQuad: return bothWays(quadratic, t);
    case Ease::easeIn: return reversed(cubic, t);
    case Ease::easeOut: return cubic(t);
    case Ease::easeInOut: return bothWays(cubic, t);
    case Ease::easeInExpo: return reversed(exponential, t);
    case Ease::easeOutExpo: return exponential(t);
    case Ease::easeInBack: return reversed(back, t);
    case Ease::easeOutBack: return back(t);
    case Ease::easeOutBackHalf: return halfBack(t);
    case Ease::easeInBounce: return reversed(bounce, t);
    case Ease::easeOutBounce: return bounce(t);
    case Ease::easeInElastic: return reversed(elastic, t);
    case Ease::easeOutElastic: return elastic(t);
    case Ease::easeInOutElastic: return bothWays(elastic, t);
    case Ease::easeInElasticTweeked: return reversed(tightElastic, t);
    case Ease::easeOutElasticTweeked: return tightElastic(t);
    }
    return t;
}

} // namespace inkaroo
