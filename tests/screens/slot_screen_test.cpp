/*
 * Tests the screen where a saved game is chosen or deleted, and what a slot keeps when the
 * application is suspended, left or started again. Many tests begin with leaveUsedSlot(), which
 * plays slot 1 into a known state and returns to the slots, then tap its card or its delete
 * corner. Results are read both from the screen and from the store, since a slot may look right
 * and yet be saved wrongly.
 */
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

class Slots : public MapFixture {
protected:
    // Comes to {488, 372}: 155 right of and 10 above the point {333, 382} on the first card.
    static constexpr Vec2 deleteMark{333 + 155, 382 - 10};

    void leaveUsedSlot() {
        enter({.normal = 2, .maya = 1, .pearls = 17});
        // Saved while the slot is still the current one, and before going back, so that the slots
        // screen finds the score when it shows its figures.
        store().save(keys::totalScore, 120);
        pressBack(ScreenMode::showGameSelectScreen);
        journey::reachSlots(driver());
    }
    double playTime(int slot = 1) const { return store().load(keys::timeTotal, slot); }
};

TEST_F(Slots, ShowEachUsedSlotsFiguresUntilItIsDeleted) {
    leaveUsedSlot();
    // Each text holds one figure for all three slots, parted by bars. The blanks after the bars
    // are the two unused slots.
    for (const char* column : {"120| | ", "17| | ", "6%| | "}) EXPECT_TRUE(onScreen(column)) << column;

    driver().tap(deleteMark);
    EXPECT_EQ(popupText(), "are you sure you want to delete this savegame?");
    journey::answerPopup(driver(), PopupButton::confirm);
    EXPECT_FALSE(onScreen("17| | "));
    // All three cards now offer a new game, so the same point that opened the question before
    // belongs to the card and enters the slot. The zero pearls below show that the old 17 are
    // gone.
    EXPECT_EQ(countOnScreen("game_select_new.png"), 3);

    // A new slot has no delete corner.
    driver().tap(deleteMark);
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    EXPECT_EQ(store().load(keys::totalPearls), 0);
    EXPECT_EQ(store().load(keys::levelSelectMode), LevelSelectMode::moveTutorial);
}

TEST_F(Slots, OnATallPhoneTheDeleteQuestionsRedButtonCancelsToItsRim) {
    options.screen = Vec2{540, 1170};
    leaveUsedSlot();
    driver().tap(deleteMark);
    waitSeconds(2);
    const Popup& question = *game().popups.top();
    // Both areas are copied while the popup is up. The reference to the popup must not be used
    // after the cancel tap, but the copied confirm area still serves for the second question,
    // which is laid out alike.
    const Rect cancel = question.cancel.image->contentBounds();
    const Rect confirm = question.confirm.image->contentBounds();
    // Where the green button, widened past the red one, once took the touch.
    driver().tap({309, 555});
    EXPECT_EQ(popupText(), "are you sure you want to delete this savegame?");
    driver().tap({cancel.right() - 1, cancel.centre().y});
    EXPECT_EQ(popupText(), "");
    EXPECT_TRUE(onScreen("17| | "));

    driver().tap(deleteMark);
    waitSeconds(2);
    // One unit inside the left rim, the side on which the red button's area must not intrude.
    driver().tap({confirm.x + 1, confirm.centre().y});
    waitSeconds(1);
    EXPECT_FALSE(onScreen("17| | "));
}

TEST_F(Slots, TheDeleteQuestionsButtonsKeepTheirSizeWhereverTheyFit) {
    // Widened to keep their shape on 9:16; shrunk to their look on 2:3 where that would make them overlap.
    for (const auto& [screen, width] : {std::pair{Vec2{640, 960}, 92.0},
                                        {Vec2{1080, 1920}, 92 * 32 / 27.0},
                                        {Vec2{540, 1170}, 92.0},
                                        {Vec2{1080, 2340}, 92.0}}) {
        options.screen = screen;
        leaveUsedSlot();
        driver().tap(deleteMark);
        waitSeconds(2);
        for (const Popup::Button* button : {&game().popups.top()->cancel, &game().popups.top()->confirm}) {
            const Rect drawn = button->image->contentBounds();
            EXPECT_NEAR(drawn.width, width, 1e-6) << screen.x << "x" << screen.y;
            EXPECT_NEAR(drawnAspect(drawn), 1, 1e-6) << screen.x << "x" << screen.y;
        }
    }
}

// A second tap meant for the next card lands where the confirm button is still flying past, faint.
TEST_F(Slots, ATapBeforeTheDeleteQuestionsButtonsHaveComeKeepsTheSlot) {
    leaveUsedSlot();
    driver().tap(deleteMark);
    // After two frames the question is up but its buttons are still on their way. The tap must
    // neither confirm nor fall through to a card, so the question, the figures and the screen all
    // stay.
    driver().wait(2);
    driver().tap({64.6, 560.9});
    waitSeconds(1);
    EXPECT_TRUE(onScreen("17| | "));
    EXPECT_EQ(popupText(), "are you sure you want to delete this savegame?");
    EXPECT_EQ(mode(), ScreenMode::showGameSelectScreen);
}

TEST_F(Slots, TheDeleteQuestionEntersNoSlot) {
    leaveUsedSlot();
    const double before = playTime();
    driver().tap(deleteMark);
    journey::answerPopup(driver(), PopupButton::cancel);
    // Suspending saves the time played to the chosen slot. With no slot chosen, the time of the
    // slot that was only asked about must stay as it was.
    driver().send(AppEvent::suspend);
    EXPECT_EQ(game().settings.gameNumber, std::nullopt);
    EXPECT_EQ(playTime(), before);
    EXPECT_TRUE(onScreen("17| | "));
}

TEST_F(Slots, OnceOneIsChosenOtherTapsDoNothing) {
    leaveUsedSlot();
    // One unit below the delete mark, {488, 373}, already counts as the card, so this chooses slot
    // 1. The tap on card 2 a frame later comes while the screen is leaving and must not start slot
    // 2.
    driver().tap(deleteMark + Vec2{0, 1});
    driver().wait();
    driver().tap(SlotScreen::cardPosition(2));
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    EXPECT_EQ(game().settings.gameNumber, 1);
    EXPECT_EQ(store().load(keys::gameMode, 2), GameMode::fresh);
}

TEST_F(Slots, AnUnknownMapTypeCountsAsNormal) {
    leaveUsedSlot();
    // Writes a name that is no map type into slot 1, and entering it must then fall back to the
    // normal map.
    store().saveText("levelType", "atlantis", 1, Protection::plain);
    journey::enterSlot(driver(), 1);
    EXPECT_TRUE(onScreen("levelselect_map_halfwidth.png"));
}

TEST_F(Slots, LeavingTheApplicationSavesThePlaceAndOnlyTheTimePlayed) {
    enter({});
    swimTo({500, 700});
    driver().send(AppEvent::suspend);
    // Suspending has just saved the time, so this is the base. Ten seconds after the resume, the
    // exit must add just those ten: adding the whole session again would count the first part
    // twice.
    const double before = playTime();
    driver().send(AppEvent::resume);
    waitSeconds(10);
    driver().send(AppEvent::exit);

    launch();
    journey::enterSlot(driver(), 1);
    EXPECT_NEAR(playTime(), before + 10, 0.01);
    EXPECT_EQ(heroAt(), (Vec2{500, 700}));
}

TEST_F(Slots, BackQuitsOnlyWhenPressedTwiceWithinThreeSeconds) {
    launch();
    journey::reachSlots(driver());
    driver().press(Key::back);
    EXPECT_TRUE(appears("Press back again to quit.", 30));
    // Just over the three seconds, so the next press counts as a first one again and does not
    // quit. Only the press right after it does.
    waitSeconds(3.1);
    driver().press(Key::back);
    EXPECT_FALSE(driver().device().exited());
    driver().press(Key::back);
    EXPECT_TRUE(driver().device().exited());
}

TEST_F(Slots, GoingRoundAllTheScreensLeaksNothing) {
    enter({.normal = 4});
    pressBack(ScreenMode::showGameSelectScreen);
    // Goes from the slots through map, shop and room and back, and by taxi to the other map and
    // back, so each round ends where it began. The five seconds let the last animations finish
    // before the nodes are counted.
    const auto nodesAfterARound = [&] {
        journey::enterSlot(driver(), 1);
        journey::enterShop(driver());
        journey::enterRoom(driver(), MapType::shopAccesoires);
        pressBack(ScreenMode::showSelectScreen);
        pressBack(ScreenMode::showSelectScreen);
        journey::takeTaxi(driver());
        journey::takeTaxi(driver());
        pressBack(ScreenMode::showGameSelectScreen);
        waitSeconds(5);
        return game().engine.census().nodes;
    };
    // The first round is the measure, as it may build things that are kept. A second round that
    // ends with more nodes has left some behind.
    const std::size_t first = nodesAfterARound();
    EXPECT_EQ(nodesAfterARound(), first);
}

} // namespace
} // namespace inkaroo
