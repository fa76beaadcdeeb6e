#pragma once

namespace inkaroo {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    easeIn,
    easeOut,
    easeInOut,
    easeInExpo,
    easeOutExpo,
    easeInBack,
    easeOutBack,
    easeOutBackHalf,
    easeInBounce,
    easeOutBounce,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInElasticTweeked,
    easeOutElasticTweeked,
};

// How far along the curve is at time t. Every curve gives exactly 0 at 0 and exactly 1 at 1.
double ease(Ease curve, double t);

} // namespace inkaroo
