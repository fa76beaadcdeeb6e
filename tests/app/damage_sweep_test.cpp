#include "damaged_save.h"

#include <SQLiteCpp/SQLiteCpp.h>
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
// Each with play between them.
constexpr int starts = 3;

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

// One bit of the value of one row, written as SQLite writes it, so that the file stays whole.
Harm flipInValue(const std::string& save, const RowSet& rows, Random& random) {
    std::vector<Row> values;
    std::ranges::copy_if(rows, std::back_inserter(values), [](const Row& row) { return !std::get<2>(row).empty(); });
    const auto& [table, key, value] = values.at(below(random, values.size()));
    std::string flipped = value;
    flipped.at(below(random, flipped.size())) ^= static_cast<char>(1 << below(random, 8));
    const FakePhone phone;
    std::ofstream{phone.documentPath("data.db"), std::ios::binary} << save;
    {
        SQLite::Database file{phone.documentPath("data.db"), SQLite::OPEN_READWRITE};
        SQLite::Statement update{file, fmt::format("UPDATE {} SET value = ?1 WHERE key = ?2", table)};
        update.bind(1, flipped);
        update.bind(2, key);
        update.exec();
    }
    std::ifstream bytes{phone.documentPath("data.db"), std::ios::binary};
    return {"a bit of a value", {{std::istreambuf_iterator<char>{bytes}, {}}, {}}};
}

Harm harm(const Files& pristine, const RowSet& rows, Random& random) {
    Files files = pristine;
    std::string& save = files.save;
    switch (below(random, 6)) {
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
    case 4: return flipInValue(save, rows, random);
    default: {
        const std::size_t at = below(random, files.log.size());
        files.log[at] = static_cast<char>(files.log[at] ^ (1 << below(random, 8)));
        return {"a bit of the log", files};
    }
    }
}

// Of the keys of progress: pearls, scores, times, levels, whether a slot is in play, and what was bought. What is
// worn, where the hero stands and how long was played are not.
bool isProgress(const std::string& key) {
    constexpr std::array<std::string_view, 8> words{"total",   "levelMode", "levelHiscore", "Record",
                                                    "highest", "hint",      "pearlLevel",   "credited_"};
    return !key.starts_with('#') && (key == "shop" || key == "gameMode" || std::ranges::any_of(words, [&](auto word) {
                                         return key.find(word) != std::string::npos;
                                     }));
}

// What of the slots' progress the rows say.
std::string progress(const RowSet& rows) {
    std::string said;
    for (const auto& [table, key, value] : rows)
        if (table != "three" && isProgress(key)) said += fmt::format("{}:{}={};", table, key, value);
    return said;
}

RowSet rowsOf(const Game& game) {
    constexpr std::array<std::string_view, 3> tables{"zero", "one", "two"};
    RowSet rows;
    for (int slot = 0; slot < 3; ++slot)
        for (const auto& [key, value] : game.database.rowsOf(slot))
            rows.emplace(tables.at(static_cast<std::size_t>(slot)), key, value);
    return rows;
}

// The rows that one set has and the other has not are all of protected keys or their integrity rows.
bool onlyProtectedDiffer(const RowSet& some, const RowSet& others) {
    RowSet differing;
    std::ranges::set_symmetric_difference(some, others, std::inserter(differing, differing.end()));
    return std::ranges::all_of(differing, [](const Row& row) {
        const std::string& key = std::get<1>(row);
        return key.starts_with('#') || keys::isProtected(key);
    });
}

std::string outcomeOf(const std::string& shown) {
    // The copy that it offers is no outcome of its own.
    return shown.substr(0, shown.find(", back to"));
}

// Whatever a damage does to the file, the game shows something sensible, never reads progress other than the file held
// without a word, and after three starts with play between them every row that the file held can still be read from
// the folder.
TEST(DamageSweep, NoDamageLosesARowOrChangesProgressSilently) {
    const Files pristine = withLog(twoSlotSave());
    // What the game reads of the file, and of the file with its log.
    std::array<std::string, 2> pristineProgress;
    for (const bool logged : {false, true}) {
        FakePhone phone;
        std::ofstream{phone.documentPath("data.db"), std::ios::binary} << pristine.save;
        if (logged) std::ofstream{phone.documentPath("data.db-wal"), std::ios::binary} << pristine.log;
        startAndLook(phone, [&](Game& game, FakePhone&) { pristineProgress.at(logged) = progress(rowsOf(game)); });
    }
    const RowSet pristineRows = [&] {
        const FakePhone phone;
        std::ofstream{phone.documentPath("data.db"), std::ios::binary} << pristine.save;
        return readableRows(phone.documentPath("data.db"));
    }();
    Random random{sweepSeed};
    std::map<std::string, int> outcomes;

    for (int round = 0; round < caseCount() && !HasFailure(); ++round) {
        const Harm damage = harm(pristine, pristineRows, random);
        FakePhone phone;
        std::ofstream{phone.documentPath("data.db"), std::ios::binary} << damage.files.save;
        if (!damage.files.log.empty())
            std::ofstream{phone.documentPath("data.db-wal"), std::ios::binary} << damage.files.log;
        const RowSet held = readableRows(phone.documentPath("data.db"));

        std::string read;
        const std::string shown = startPlayAndStartAgain(
            phone, [&](Game& game, FakePhone&) { read = progress(rowsOf(game)); }, starts);
        const std::string outcome = outcomeOf(shown);
        ++outcomes[fmt::format("{}: {}", damage.kind, outcome)];
        // A protected value that was changed is read as it is until the tamper rule meets it; nothing else may read
        // other than the file held before the damage.
        const bool heldAsItIs = read == progress(held) && onlyProtectedDiffer(held, pristineRows);
        const bool readAsBefore = read == pristineProgress.at(!damage.files.log.empty());
        if (shown.starts_with("slots: ") && !readAsBefore && heldAsItIs)
            ++outcomes["a protected value read as the file holds it, until the tamper rule meets it"];
        if (shown.starts_with("slots: ") && !readAsBefore && !heldAsItIs) {
            ++outcomes["progress read differently, shown nothing"];
            ADD_FAILURE() << "round " << round << ", " << damage.kind << ": progress read differently, shown nothing\n"
                          << read << "\n"
                          << pristineProgress.at(!damage.files.log.empty());
        }
        EXPECT_THAT(held, testing::IsSubsetOf(rowsInFolder(phone)))
            << "round " << round << ", " << damage.kind << ": " << shown;
    }
    if (HasFailure() || std::getenv("INKAROO_SWEEP_REPORT"))
        for (const auto& [outcome, count] : outcomes) fmt::print("{}: {}\n", outcome, count);
}

} // namespace
} // namespace inkaroo
