/*
 * Watches one run of the game and turns what it sees into tallies and exceptions. look() runs late
 * in each frame, and from outside between frames, and compares the place and mode with those it
 * remembers, so that it counts changes and not frames. checkSaves() runs at each commit, checks
 * the saved slots and compares their totals with the ledger of the commit before.
 */
#include "monkey/observer.h"

#include "monkey/places.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace inkaroo::monkey {

Observer::Observer(Driver& watched, Tally& counts) : driver(watched), game(watched.game()), tally(counts) {
    // The callbacks hold `this`, so the observer must stay at its address while they are
    // connected.
    scope.eachFrameLate([this] { look(); }).detach();
    scope.listen(game.database.committed, [this] { checkSaves(); }).detach();
    scope.listen(game.database.notifyHackers, [] { throw std::runtime_error("the tamper popup came up"); }).detach();
    // Packs paid for in an earlier run are already on disk and must not count again.
    packs = receipts();
}

// The store's transactions are named by ids of its own.
int Observer::receipts() const {
    return static_cast<int>(
        std::ranges::count_if(game.database.rowsOf(0) | std::views::keys,
                              [](const std::string& key) { return key.starts_with(keys::receiptPrefix); }));
}

void Observer::look() {
    // The view is kept from call to call, so placeOf must answer text that outlives it.
    if (const std::string_view now = placeOf(driver); std::exchange(place, now) != now) ++tally[std::string{now}];
    if (std::exchange(mode, game.settings.mode) != game.settings.mode) {
        if (mode == ScreenMode::inGame) countLevel("played");
        if (mode == ScreenMode::showResults) countLevel("won");
    }
    // One sum tests three numbers, since a NaN or an infinity in any of them leaves the sum not
    // finite.
    if (const auto& hero = game.inko.image; hero && !std::isfinite(hero->x + hero->y + hero->rotation))
        throw std::runtime_error("the hero is nowhere");
}

void Observer::countLevel(std::string_view verb) {
    const int level = game.result_vars.currentLevel;
    if (level != testLevelID) ++tally[fmt::format("{} {} {:02}", verb, toText(game.database.campaign()), level)];
}

void Observer::checkSaves() {
    Database& database = game.database;
    // The added comma lets the last name match like the others: in ",x_a,x_b," the search for
    // ",x_b," succeeds, and it can't mistake "x_bc" for it.
    const std::string owned = database.load(keys::shop) + ',';
    const auto owns = [&](CostumeType type, const std::string& name) {
        return name == nothingChosen || owned.find(fmt::format(",{}_{},", toText(type), name)) != std::string::npos;
    };
    Ledger now{.owned = owned.size()};
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (database.load(keys::totalPearls, slot) < 0) throw std::runtime_error("the pearls are negative");
        if (!owns(CostumeType::hat, database.load(keys::dress_hat_name, slot)) ||
            !owns(CostumeType::acc, database.load(keys::dress_acc_name, slot)))
            throw std::runtime_error("a costume was saved unpaid");
        if (database.load(keys::gameMode, slot) == GameMode::play) ++now.usedSlots;
        now.levelCosts += database.load(keys::levelCost, slot);
    }

    // The first commit of a run has no ledger to compare with. It is compared with itself and
    // counts nothing.
    const Ledger before = std::exchange(ledger, now).value_or(now);
    if (now.owned > before.owned) ++tally["costume bought"];
    if (now.usedSlots < before.usedSlots) ++tally["slot deleted"];
    if (now.levelCosts > before.levelCosts) ++tally["level bought"];
    if (const int now = receipts(); now > std::exchange(packs, now)) ++tally["pack bought"];
}

} // namespace inkaroo::monkey
