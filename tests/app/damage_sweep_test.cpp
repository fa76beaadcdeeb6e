#include "damaged_save.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace inkaroo {
namespace {

// A short stretch, unless INKAROO_SWEEP_CASES asks for more. INKAROO_SWEEP_REPORT prints the outcomes.
constexpr int shortStretch = 40;
constexpr std::uint64_t sweepSeed = 14;
constexpr std::size_t page = 4096;
constexpr std::size_t longestRun = 64;

int caseCount() {
    const char* asked = std::getenv("INKAROO_SWEEP_CASES");
    return asked ? std::stoi(asked) : shortStretch;
}

using Random = std::mt19937_64;

std::size_t below(Random& random, std::size_t end) {
    return std::uniform_int_distribution<std::size_t>{0, end - 1}(random);
}

// The save and the log that a game killed after its last change leaves.
struct Files {
    std::string save;
    std::string log;
};

Files withLog(const std::string& save) {
    const FakePhone phone;
    std::ofstream{phone.documentPath("data.db"), std::ios::binary} << save;
    leaveLog(phone);
    std::ifstream log{phone.documentPath("data.db-wal"), std::ios::binary};
    return {save, {std::istreambuf_iterator<char>{log}, {}}};
}

struct Harm {
    std::string kind;
    Files files;
};

Harm harm(const Files& pristine, Random& random) {
    Files files = pristine;
    std::string& save = files.save;
    switch (below(random, 5)) {
    case 0: {
        const std::size_t at = below(random, save.size());
        save[at] = static_cast<char>(save[at] ^ static_cast<char>(1 + below(random, 255)));
        return {"a byte", {save, {}}};
    }
    case 1: {
        const std::size_t length = 2 + below(random, longestRun - 1);
        const std::size_t at = below(random, save.size() - length);
        for (std::size_t byte = at; byte < at + length; ++byte) save[byte] = static_cast<char>(below(random, 256));
        return {"a run of bytes", {save, {}}};
    }
    case 2:
        save.replace(below(random, save.size() / page) * page, page, page, '\0');
        return {"a zeroed page", {save, {}}};
    case 3: return {"a truncation", {save.substr(0, below(random, save.size())), {}}};
    default: {
        const std::size_t at = below(random, files.log.size());
        files.log[at] = static_cast<char>(files.log[at] ^ (1 << below(random, 8)));
        return {"a bit of the log", files};
    }
    }
}

// Of the keys of progress: pearls, scores, times, levels and what was bought or worn.
bool isProgress(const std::string& key) {
    constexpr std::array<std::string_view, 7> words{"total", "level",  "Record",  "highest",
                                                    "shop",  "dress_", "gameMode"};
    return !key.starts_with('#') && key != "levelType" && key != "levelSelectMode" && key != "oldLevelType" &&
           std::ranges::any_of(words, [&](std::string_view word) { return key.find(word) != std::string::npos; });
}

// What of the slots' progress the file says, as the game's rows hold it.
std::string progress(Game& game) {
    std::string said;
    for (int slot = 0; slot <= 2; ++slot)
        for (const auto& [key, value] : game.database.rowsOf(slot))
            if (isProgress(key)) said += fmt::format("{}:{}={};", slot, key, value);
    return said;
}

std::string outcomeOf(const std::string& shown) {
    // The copy that it offers is no outcome of its own.
    return shown.substr(0, shown.find(", back to"));
}

// Whatever a damage does to the file, the game shows something sensible, never reads progress other than the file held
// without a word, and after two starts with play between them every row that the file held can still be read from
// the folder.
TEST(DamageSweep, NoDamageLosesARowOrChangesProgressSilently) {
    const Files pristine = withLog(twoSlotSave());
    // What the game reads of the file, and of the file with its log.
    std::array<std::string, 2> pristineProgress;
    for (const bool logged : {false, true}) {
        FakePhone phone;
        std::ofstream{phone.documentPath("data.db"), std::ios::binary} << pristine.save;
        if (logged) std::ofstream{phone.documentPath("data.db-wal"), std::ios::binary} << pristine.log;
        startAndLook(phone, [&](Game& game, FakePhone&) { pristineProgress.at(logged) = progress(game); });
    }
    Random random{sweepSeed};
    std::map<std::string, int> outcomes;

    for (int round = 0; round < caseCount() && !HasFailure(); ++round) {
        const Harm damage = harm(pristine, random);
        FakePhone phone;
        std::ofstream{phone.documentPath("data.db"), std::ios::binary} << damage.files.save;
        if (!damage.files.log.empty())
            std::ofstream{phone.documentPath("data.db-wal"), std::ios::binary} << damage.files.log;
        const RowSet held = readableRows(phone.documentPath("data.db"));

        std::string read;
        const std::string shown = startPlayAndStartAgain(phone, [&](Game& game, FakePhone&) { read = progress(game); });
        const std::string outcome = outcomeOf(shown);
        ++outcomes[fmt::format("{}: {}", damage.kind, outcome)];
        if (shown.starts_with("slots: ") && read != pristineProgress.at(!damage.files.log.empty())) {
            ++outcomes["progress read differently, shown nothing"];
            ADD_FAILURE() << "round " << round << ", " << damage.kind << ": progress read differently, shown nothing";
        }
        EXPECT_THAT(held, testing::IsSubsetOf(rowsInFolder(phone)))
            << "round " << round << ", " << damage.kind << ": " << shown;
    }
    if (HasFailure() || std::getenv("INKAROO_SWEEP_REPORT"))
        for (const auto& [outcome, count] : outcomes) fmt::print("{}: {}\n", outcome, count);
}

} // namespace
} // namespace inkaroo
