/*
 * The tests open popups, a buy card, a curtain and toasts, tap them, and check which callbacks ran
 * and in which frame. Most of them use the fixture's own Popups, and press waits out the flight
 * before it taps. Handles matter throughout: what a handle holds can close on its own, be closed,
 * or go when the handle is reset, and several tests turn on which of these comes first. Callbacks
 * made by note write to one log, so their order can be compared.
 */
#include "shop/buy_card.h"
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public LoadedGame {
protected:
    Dialogs() { enterNewSlot(); }

    // Once it has flown in.
    void press(const Popup::Button& button) {
        run(48);
        tap(button.image->contentBounds().centre());
    }

    Callback note(std::string word) {
        return [this, word] { log.push_back(word); };
    }

    bool touchGetsThrough() {
        bool through = false;
        // The assignment is also the lambda's result, so the listener answers true for the touch
        // it records.
        const auto listening = scope.onScreenTouch([&](const Touch&) { return through = true; });
        tap({5, 5});
        return through;
    }

    // One that leads nowhere.
    Popups popups{game.context};
    std::vector<std::string> log;
};

TEST_F(Dialogs, APopupBlocksTheScreenUntilItClosesAndLeavesNothingBehind) {
    const Census before = game.engine.census();
    std::vector<PopupButton> presses;
    const auto popup =
        popups.open({.text = "sure?", .autoClose = true}, [&](PopupButton it) { presses.push_back(it); });
    EXPECT_FALSE(touchGetsThrough());
    press(popup->cancel);
    // This second tap comes in the same frame as the first, and must not be reported: a popup that
    // closes itself gives one answer.
    tap(popup->confirm.image->contentBounds().centre());
    EXPECT_THAT(presses, ElementsAre(PopupButton::cancel));
    EXPECT_EQ(phone.played.at(0).file, "zoom_out.wav");
    EXPECT_FALSE(popups.blocking());

    // blocking() is already false, but the touch is tried only after one more frame.
    run(1);
    EXPECT_TRUE(touchGetsThrough());
    run(12);
    // The handle is still in scope here, so the count matches because the popup cleared itself
    // away, not because its owner let go.
    EXPECT_EQ(game.engine.census(), before);
}

// A tap on a button on its way in was meant for what lay there a moment before.
TEST_F(Dialogs, AButtonTakesNoPressUntilItHasComeIn) {
    std::vector<PopupButton> presses;
    const auto listener = [&](PopupButton it) { presses.push_back(it); };
    const auto popup = popups.open({.text = "sure?"}, listener);
    // One tap comes before each of the 48 frames, so the last is made after 47 and is still
    // ignored. The tap after the 48th counts.
    for (int frame = 0; frame < 48; ++frame) {
        tap(popup->confirm.image->contentBounds().centre());
        run(1);
    }
    EXPECT_THAT(presses, IsEmpty());
    EXPECT_FALSE(touchGetsThrough());
    tap(popup->confirm.image->contentBounds().centre());
    EXPECT_THAT(presses, ElementsAre(PopupButton::confirm));

    // A card's buttons stand in place from the start, and come in as it fades up.
    presses.clear();
    // The first popup is still open beneath, with the same listener. One confirm in the list
    // therefore also shows that the card alone took the tap.
    const BuyCard card = openBuyCard(popups, game.engine.decoration, {440, 500}, listener);
    const Vec2 buy = card.popup->confirm.image->contentBounds().centre();
    run(1);
    tap(buy);
    // 1 + 11 = 12 frames make the card's button ready, against 48 for a popup that flies in.
    run(11);
    EXPECT_THAT(presses, IsEmpty());
    tap(buy);
    EXPECT_THAT(presses, ElementsAre(PopupButton::confirm));
}

TEST_F(Dialogs, WithoutAutoCloseItAnswersEveryLiftedFingerUntilItsHandleGoes) {
    int presses = 0;
    PopupHandle popup = popups.open({.type = PopupType::ok}, [&](PopupButton) {
        // Resetting the handle here lets the popup go while its own listener is still running. It
        // was the only one open, so top() is null afterwards.
        if (++presses == 2) popup = {};
    });
    press(popup->ok);
    EXPECT_EQ(popups.top(), &*popup);
    const Vec2 button = popup->ok.image->contentBounds().centre();
    game.touch({TouchPhase::cancelled, button});
    tap(button);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(popups.top(), nullptr);
}

TEST_F(Dialogs, CapitalsAreDrawnInLowerCaseAndThePanelGrowsWithTheText) {
    const auto one = popups.open({.text = "Network error!"});
    run(1);
    // Seven letters, five letters and the exclamation mark make 13; the space draws nothing.
    EXPECT_EQ(shown("font_letters").size(), 13);
    const auto three = popups.open({.text = "a||b"});
    // Each bar breaks the line, so "a||b" has three lines, the middle one empty. Two lines more
    // than the other popup, at 61 * 0.4 + 5 = 29.4 each, make 58.8.
    EXPECT_DOUBLE_EQ(three->background->size.y - one->background->size.y, 2 * (61 * 0.4 + 5));
}

TEST_F(Dialogs, TheBuyPearlsPromptLeadsToTheShopOrCancelsAtOnce) {
    scope.listen(popups.gameToShop, note("to shop")).detach();
    scope.listen(popups.buyPearlsCancelled, note("hide counter")).detach();

    auto prompt = popups.newBuyPearlsPopup(25, note("onShop"), note("onCancel"));
    EXPECT_EQ(prompt->message(), "oh no, you dont have 25 pearls...||would you like to purchase pearls?");
    press(prompt->confirm);
    // Confirm is answered on the twelfth frame after the press, so nothing is logged after eleven.
    // Cancel, below, is logged without a single frame passing.
    run(11);
    EXPECT_THAT(log, IsEmpty());
    run(1);
    prompt = popups.newBuyPearlsPopup(25, note("onShop"), note("onCancel"));
    press(prompt->cancel);
    EXPECT_THAT(log, ElementsAre("to shop", "onShop", "hide counter", "onCancel"));

    log.clear();
    prompt = popups.newBuyPearlsPopup(25, note("an opener that has gone"));
    press(prompt->confirm);
    // The handle goes before the twelve frames are over. The way to the shop is still announced,
    // but the opener's own callback is dropped.
    prompt = {};
    run(12);
    EXPECT_THAT(log, ElementsAre("to shop"));

    log.clear();
    prompt = popups.newBuyPearlsPopup(25, note("a slot that was left"));
    press(prompt->confirm);
    // With no game number left when the wait ends, neither the announcement nor the callback runs.
    game.settings.gameNumber.reset();
    run(12);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Dialogs, ABareCurtainCoversEvenAPopup) {
    const auto popup = popups.open({.autoClose = true});
    auto curtain = popups.newCurtain();
    press(popup->confirm);
    // The popup would have closed itself had the press reached it, so a live handle proves that
    // the curtain took the tap.
    EXPECT_TRUE(popup);
    popup->close();
    // The popup is closed by now, so the curtain alone is blocking.
    EXPECT_TRUE(popups.blocking());
    curtain = {};
    EXPECT_FALSE(popups.blocking());
}

TEST_F(Dialogs, AToastGoesAfterItsTimeOrStays) {
    const auto brief = game.toast.show("brief", 3000ms);
    const auto lasting = game.toast.show("lasting", std::nullopt, ToastStyle::android2);
    // At 60 frames a second 180 frames are 3000 ms, the whole time asked for; the 15 after that
    // leave room for it to go.
    run(180);
    EXPECT_EQ(brief->alpha, 1);
    run(15);
    // Nobody reset this handle: it turns false when the toast itself is gone.
    EXPECT_FALSE(brief);
    EXPECT_EQ(lasting->alpha, 1);
}

} // namespace

} // namespace inkaroo
