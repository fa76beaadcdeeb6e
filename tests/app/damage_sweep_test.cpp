#include "damaged_save.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace inkaroo {
namespace {

// A short stretch, unless INKAROO_SWEEP_CASES asks for more.
constexpr int shortStretch = 40;
constexpr std::uint64_t sweepSeed = 14;

int caseCount() {
    const char* asked = std::getenv("INKAROO_SWEEP_CASES");
    return asked ? std::stoi(asked) : shortStretch;
}

// Whatever one changed byte does to the file, the game shows something sensible and every row it still held can be
// read from the folder afterwards.
TEST(DamageSweep, NoChangedByteLosesARow) {
    const std::string pristine = twoSlotSave();
    std::mt19937_64 random{sweepSeed};
    std::uniform_int_distribution<std::size_t> offsets{0, pristine.size() - 1};
    std::uniform_int_distribution<int> bytes{1, 255};
    std::map<std::string, int> outcomes;

    for (int round = 0; round < caseCount() && !HasFailure(); ++round) {
        std::string damaged = pristine;
        const std::size_t offset = offsets(random);
        damaged[offset] = static_cast<char>(damaged[offset] ^ bytes(random));
        FakePhone phone;
        std::ofstream{phone.documentPath("data.db"), std::ios::binary} << damaged;
        const RowSet held = readableRows(phone.documentPath("data.db"));

        const std::string shown = startAndLook(phone);
        ++outcomes[shown];
        EXPECT_THAT(held, testing::IsSubsetOf(rowsInFolder(phone))) << "byte " << offset << ": " << shown;
    }
    for (const auto& [outcome, count] : outcomes) fmt::print("{}: {}\n", outcome, count);
}

} // namespace
} // namespace inkaroo
