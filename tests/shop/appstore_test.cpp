/*
 * Plays store answers into the game's listener and checks two results: the pearls in the database
 * and the transactions reported back as finished. A payment may be finished only after a slot is
 * ready, its product is recognised and its pearls are committed. Until then it stays open, and a
 * repeated identifier must not be credited again.
 */
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using enum Transaction::State;
using testing::ElementsAre;
using testing::IsEmpty;

// The store's side is played by hand, for the answers that the desktop's test store never gives.
class StoreAnswers : public LoadedGame {
protected:
    // Brings a game to the state in which payments can be credited: a slot with its defaults, a
    // pearl counter and the selection screen.
    void showMap() {
        enterNewSlot();
        game.pearlCounter.initPearlCounter();
        game.settings.mode = ScreenMode::showSelectScreen;
    }
    void answer(const Transaction& transaction) {
        phone.storeListener(transaction);
        // Runs one frame more than a second, so that handling spread over several frames can take
        // place.
        run(framesPerSecond + 1);
    }
    int pearls() { return game.database.load(keys::totalPearls); }

    const std::string small = phone.config.pearls100.googleId;
    const std::string large = phone.config.pearls200.googleId;
};

TEST_F(StoreAnswers, APaymentIsFinishedOnlyWhenItsPearlsAreOnTheDisk) {
    showMap();
    // While commits are held the new total can already be read, but the store must not hear of it.
    // The same transaction arrives twice and counts once: 200, not 400.
    game.database.holdCommits(true);
    answer({"a", purchased, large});
    answer({"a", purchased, large});
    EXPECT_EQ(pearls(), 200);
    EXPECT_THAT(phone.finished, IsEmpty());

    game.database.holdCommits(false);
    run(1);
    EXPECT_THAT(phone.finished, ElementsAre("a"));
}

TEST_F(StoreAnswers, PaymentsWaitForASlotAndAreCreditedByTheirProducts) {
    answer({"a", purchased, small});
    answer({"b", restored, large});
    answer({"a", purchased, small});
    // Sets only the slot's number, without the setup that enterNewSlot() performs, so the payments
    // still have to wait.
    game.settings.gameNumber = 1;
    run(10);
    EXPECT_THAT(phone.finished, IsEmpty()) << "the slot had yet to get its defaults";

    showMap();
    run(1);
    // 100 for "a" and 200 for "b"; the repeat of "a" adds nothing.
    EXPECT_EQ(pearls(), 300);
    EXPECT_THAT(phone.finished, ElementsAre("a", "b"));
}

TEST_F(StoreAnswers, AnUnknownProductIsLeftWithTheStore) {
    showMap();
    // This identifier matches neither pack, so there is no amount to credit and the transaction
    // stays unfinished.
    answer({"a", purchased, "inkaroo_pearls_500"});
    EXPECT_EQ(pearls(), 0);
    EXPECT_THAT(phone.finished, IsEmpty());
}

TEST_F(StoreAnswers, WhatWasNotPaidIsLoggedAndFinished) {
    showMap();
    answer({"a", cancelled, small});
    answer({"b", failed, small, "invalidClient", "not allowed"});
    EXPECT_EQ(pearls(), 0);
    EXPECT_THAT(phone.finished, ElementsAre("a", "b"));
    EXPECT_THAT(phone.printed,
                ElementsAre("User cancelled transaction", "Transaction failed, type:\tinvalidClient\tnot allowed"));
}

TEST_F(StoreAnswers, ALatePaymentForTheOtherPackLeavesThePopupOpen) {
    showMap();
    // The popup is for the larger pack. The small payment is credited behind it, and only the
    // matching one closes it and brings up the congratulations.
    game.shop_popup.open(game.shop_items.items[0]);
    answer({"a", purchased, small});
    EXPECT_EQ(pearls(), 100);
    EXPECT_TRUE(game.popups.top());

    answer({"b", restored, large});
    EXPECT_EQ(pearls(), 300);
    EXPECT_FALSE(game.popups.top());
    EXPECT_EQ(shown("shop_congrats.png").size(), 1);
}

} // namespace
} // namespace inkaroo
