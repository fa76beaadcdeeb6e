/*
 * Advances a 64-bit state by a fixed step and scrambles it into the bits that fractions and
 * integers are made from.
 */
#include "engine/random.h"

namespace inkaroo {

std::uint64_t Random::bits() {
    state += 0x9e3779b97f4a7c15U;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
    return mixed ^ (mixed >> 31U);
}

double Random::fraction() {
    // A double holds 53 bits exactly.
    return static_cast<double>(bits() >> 11U) * 0x1p-53;
}

int Random::integer(int low, int high) {
    if (high <= low) return low;
    // Counted in 64 bits, as the full range of int has 2^32 choices.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % choices));
}

} // namespace inkaroo
