#pragma once

#include <array>
#include <cstddef>

namespace inkaroo {

// A fixed number of slots that are asked in turn. A slot says whether it is `busy()`.
template <class Slot, std::size_t Count>
class TurnPool {
public:
    // Null when the slot whose turn it is is busy. The turn moves on either way.
    Slot* take() {
        Slot& slot = slots[index];
        index = (index + 1) % Count;
        return slot.busy() ? nullptr : &slot;
    }
    void rewind() { index = 0; }

    auto begin() { return slots.begin(); }
    auto end() { return slots.end(); }

private:
    std::array<Slot, Count> slots;
    std::size_t index = 0;
};

} // namespace inkaroo
