#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace inkaroo {

// The value at a position between keys that stand at 0, 1, 2 and so on. The first and the last key hold.
inline double keyed(double position, std::initializer_list<double> keys) {
    const auto last = static_cast<double>(keys.size() - 1);
    const double at = std::clamp(position, 0.0, last);
    const double* before = keys.begin() + static_cast<int>(at);
    return at == last ? *before : std::lerp(before[0], before[1], at - std::floor(at));
}

// A sine that repeats at every whole number.
inline double wave(double cycles) {
    return std::sin(cycles * 2 * std::numbers::pi);
}

// Eases from 0 to 1 while the position goes from `from` to `to`.
inline double ramp(double position, double from, double to) {
    const double t = std::clamp((position - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Eases up to 1 after `from`, holds, and is back at 0 by `to`.
inline double swell(double position, double from, double to, double ease) {
    return ramp(position, from, from + ease) * ramp(position, to, to - ease);
}

} // namespace inkaroo
