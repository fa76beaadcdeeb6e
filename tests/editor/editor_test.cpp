/*
 * Drives the level editor by dragging pieces from the tray, playing the result and saving it to a
 * local server. openEditor points the game at that server and swims the hero to the entrance; drag
 * and play then build and start the level, and a win leads back to the editor with the question
 * about saving. The tests follow that path and compare the layout, the request and the notices.
 * The last one checks the reading of server replies without a game.
 */
#include "editor/level_upload.h"
#include "support/progress_fixture.h"

#include <nlohmann/json.hpp>

namespace inkaroo {
namespace {

constexpr Vec2 heroSlot{125, 910};
constexpr Vec2 chestSlot{205, 910};
constexpr Vec2 fishSlot{285, 910};
constexpr Vec2 start{120, 600};
constexpr Vec2 goal{500, 200};
constexpr Vec2 fish{300, 400};

class LevelEditing : public ProgressFixture {
protected:
    void openEditor() {
        // The settings, with the server's address, are put in place before the slot is entered.
        useSettings("showLevelEditor = true\neditor.webHost = '" + server.url() + "'");
        enterSlotWith(5);
        swimToEntrance();
    }
    // The entrance only follows a hero who is far enough into the map.
    void swimToEntrance() const {
        journey::swimTo(driver(), {330, 790});
        driver().wait(600);
        driver().tapOn("editor_spritesheet.png");
        ASSERT_TRUE(reaches(ScreenMode::editor));
    }
    void drag(Vec2 from, Vec2 to) const {
        driver().touch(TouchPhase::began, from);
        // Passes through the midpoint, so the piece gets a move between the start and the end of
        // the touch, as in a real drag.
        driver().touch(TouchPhase::moved, (from + to) / 2);
        driver().touch(TouchPhase::ended, to);
        driver().wait(60);
    }
    void play() const {
        driver().tapOn("button_next.png");
        ASSERT_TRUE(reaches(ScreenMode::inGame));
    }
    void winAnEmptyLevel() {
        openEditor();
        drag(heroSlot, start);
        drag(chestSlot, goal);
        play();
        // With no fish laid out, reaching the chest is enough to win.
        swimTo(goal);
        ASSERT_TRUE(reaches(ScreenMode::editor));
    }
    // Throws if no test level has been stored yet, so a test must visit the editor before asking
    // for it.
    const LevelData& layout() const { return game().level_data.testLevelData.value(); }

    LoopbackServer server;
};

TEST_F(LevelEditing, TheEntranceIsHiddenAsShipped) {
    enterSlotWith(5);
    EXPECT_FALSE(game().editor_icon.image);
}

TEST_F(LevelEditing, ALevelIsLaidOutPlayedAndSaved) {
    // The reply is set before the upload that will receive it.
    server.replyWith(200, R"({"result": "level stored"})");
    openEditor();
    drag(heroSlot, start);
    drag(chestSlot, goal);
    drag(fishSlot, fish);
    play();
    EXPECT_EQ(heroAt(), start);
    EXPECT_EQ(moves(), 20);
    swimTo(fish);
    swimTo(goal);
    ASSERT_TRUE(reaches(ScreenMode::editor));
    EXPECT_EQ(popupText(), "would you like to save this level?");
    // The hero is back at its start although the play ended at the chest, so playing does not
    // alter the layout.
    EXPECT_EQ(heroAt(), start);
    EXPECT_EQ(game().finish.image->position(), goal);

    answer(PopupButton::confirm);
    EXPECT_EQ(awaitNotice(), "level stored");
    ASSERT_EQ(server.posts().size(), 1);
    const auto [path, body] = server.posts()[0];
    EXPECT_EQ(path, "/app/levels/leveleditor.php");
    EXPECT_THAT(body, testing::MatchesRegex("id=[0-9]{10}&method=save&data=.*"));
    // Skips the five characters of "data=" and compares parsed values, so the order of keys and
    // the spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(body.substr(body.find("data=") + 5)), nlohmann::json::parse(R"({
        "name": "test own creation!", "start": {"x": 120, "y": 600}, "finish": {"x": 500, "y": 200}, "moves": 20,
        "background": "background00.png", "music": "music_ingame_1", "reflection": "top", "pearlModes": [],
        "fish": [{"x": 300, "y": 400, "scale": 1}]})"));

    answer(PopupButton::ok);
    play();
    // The fish eaten in the first play is there again in the second, as the level is built anew
    // from the layout.
    EXPECT_EQ(game().level_objects.fish.itemList.size(), 1);
}

TEST_F(LevelEditing, ALevelWithoutFishCanBeWonAndNeedNotBeSaved) {
    winAnEmptyLevel();
    answer(PopupButton::cancel);
    EXPECT_EQ(popupText(), "");
    EXPECT_TRUE(server.posts().empty());
}

TEST_F(LevelEditing, AFailedUploadShows) {
    // The reply is neither a success nor JSON, so the notice falls back to the general text.
    server.replyWith(500, "<html>");
    winAnEmptyLevel();
    answer(PopupButton::confirm);
    EXPECT_EQ(awaitNotice(), "Network error!");
}

TEST_F(LevelEditing, PiecesStayOnTheScreenOrFallBackAndAreThereAtTheNextVisit) {
    openEditor();
    // 814 is a height at which a piece stays and 815 one at which it does not. The hero dropped at
    // x 0 is moved in to 33; the chest returns to its slot, and the fish is taken away.
    drag(heroSlot, {0, 814});
    drag(chestSlot, {400, 815});
    drag(fishSlot, {400, 815});
    // The second pass enters and leaves without dragging anything, so the same checks show that
    // the layout was kept.
    for (int visit = 0; visit < 2; ++visit) {
        if (visit > 0) swimToEntrance();
        driver().tapOn("button_quit.png");
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
        EXPECT_EQ(layout().start, (Vec2{33, 814}));
        EXPECT_EQ(layout().finish, chestSlot);
        EXPECT_TRUE(layout().fish.empty());
    }
}

TEST_F(LevelEditing, TheTrayHoldsTwentyFiveFish) {
    openEditor();
    // Spreads the fish over rows of seven, 80 apart: the last, n = 26, lands at 460, 300. The two
    // beyond 25 add nothing.
    for (int n = 0; n < 27; ++n) drag(fishSlot, {60.0 + 80 * (n % 7), 60.0 + 80 * (n / 7)});
    play();
    EXPECT_EQ(game().level_objects.fish.itemList.size(), 25);
}

TEST(LevelUpload, OnlyATextInAnObjectIsShownAsTheServersWord) {
    const std::pair<HttpReply, std::string_view> cases[] = {
        {{200, R"({"result": "stored"})"}, "stored"},
        {{403, R"({"result": "stored", "error": "too easy"})"}, "too easy"},
        {{200, R"({"result": "stored", "error": null})"}, "stored"},
        {{200, R"({"result": 5})"}, "Network error!"},
        {{200, R"(["result"])"}, "Network error!"},
        {{200, ""}, "Network error!"},
        {{0, R"({"result": "stored"})"}, "Network error!"},
    };
    // An error text wins over a result, even with status 403, while a null error is passed over. A
    // reply with status 0 counts as a network error even when its body is well formed.
    for (const auto& [reply, text] : cases) EXPECT_EQ(levelUploadOutcome(reply), text) << reply.body;
}

} // namespace
} // namespace inkaroo
