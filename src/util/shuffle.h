#pragma once

#include "engine/random.h"

#include <iterator>
#include <utility>

namespace inkaroo {

// Swaps each entry in turn with any entry of the list.
template <class List>
void shuffle(List& list, Random& random) {
    const int last = static_cast<int>(std::size(list)) - 1;
    for (auto& entry : list) std::swap(entry, *std::next(std::begin(list), random.integer(0, last)));
}

} // namespace inkaroo
