#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace inkaroo {

// A seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
// C++ leaves the order of a call's arguments open, so draw twice in one expression only inside braces.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t bits();
    // From 0 up to, but not including, 1.
    double fraction();
    double between(double low, double high) { return low + (high - low) * fraction(); }
    // Both ends included.
    int integer(int low, int high);
    bool oneIn(int n) { return integer(1, n) == 1; }
    int sign() { return oneIn(2) ? 1 : -1; }

    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), integer(0, static_cast<int>(std::size(list)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return pick<std::initializer_list<T>>(list);
    }

private:
    std::uint64_t state;
};

} // namespace inkaroo
