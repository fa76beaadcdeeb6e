#pragma once

#include <optional>

namespace inkaroo {

class Database;

struct SlotSummary {
    int score = 0;
    int pearls = 0;
    // Of the levels of both campaigns.
    int percentPlayed = 0;
};

// None for a slot that is new.
std::optional<SlotSummary> summarizeSlot(Database& database, int slot);

} // namespace inkaroo
