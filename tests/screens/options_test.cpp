/*
 * Drives the map's options panel as a player would and judges it by the pictures on screen, the
 * music playing, and the sounds and pages asked of the device. The tests enter a map, open the
 * panel by the menu key or the corner button, and tap its buttons by picture name. open() and
 * press() wait after each step so that animations and music have caught up before anything is
 * checked.
 */
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

using testing::Contains;
using testing::ElementsAre;

class OptionsMenu : public MapFixture {
protected:
    void open() const {
        driver().press(Key::menu);
        waitSeconds(2);
    }
    void press(std::string_view button, double seconds = 2) const {
        driver().tapOn(button);
        waitSeconds(seconds);
    }
    // Looks for one picture each of the panel and its boards, so a false result means that no
    // board was left behind when the panel went.
    bool anyPartShown() const {
        return std::ranges::any_of(
            std::array{"options_background.png", "button_vmo.png", "legal_sign.png", "help_back.png", "mariatchi1.png"},
            [&](const char* file) { return onScreen(file); });
    }
};

TEST_F(OptionsMenu, ShowsOneSubPanelAtATimeAndClosesAtATouchOnTheMap) {
    enter({});
    journey::pressCorner(driver(), Corner::right);
    waitSeconds(2);
    EXPECT_FALSE(onScreen("button_options.png"));

    press("button_sound.png");
    EXPECT_TRUE(onScreen("map_snd_background.png"));
    press("button_help.png");
    EXPECT_FALSE(onScreen("map_snd_background.png"));
    EXPECT_TRUE(onScreen("help_back.png"));
    // A second tap on the same button closes its board, while the panel stays open for the next
    // press.
    press("button_help.png");
    EXPECT_FALSE(onScreen("help_back.png"));

    press("button_social.png");
    // One touch does two things here: it closes the panel and still sends the hero to where it
    // landed.
    swimTo({100, 100});
    EXPECT_EQ(heroAt(), (Vec2{100, 100}));
    EXPECT_FALSE(anyPartShown());
    EXPECT_TRUE(onScreen("button_options.png"));
}

TEST_F(OptionsMenu, ItsRowKeepsItsShapeAndShrinksOnlyWhereItWouldNotFit) {
    const std::vector<std::string_view> row{"button_quit.png", "button_sound.png", "button_help.png",
                                            "button_social.png", "button_vmo.png"};
    // As wide as the map's buttons where that fits, as on 9:16; else the whole row as it looks on 2:3.
    for (const auto& [screen, width] :
         {std::pair{Vec2{640, 960}, 92.0}, {Vec2{1080, 1920}, 92 * 32 / 27.0}, {tallScreen, 92.0}}) {
        options.screen = screen;
        enter({});
        open();
        // Until the last has grown in.
        waitSeconds(3);
        expectRowFitsAcross(row);
        for (const std::string_view button : row) {
            const Rect drawn = driver().find(button).value();
            EXPECT_NEAR(drawn.width, width, 0.01) << screen.x << "x" << screen.y << " " << button;
            EXPECT_NEAR(drawnAspect(drawn), 1, 1e-6) << screen.x << "x" << screen.y << " " << button;
        }
    }
}

TEST_F(OptionsMenu, TheSwitchesAreHeardAndKeptInTheSlot) {
    enter({});
    open();
    press("button_sound.png");
    // The picture names the present state, so tapping the "on" picture switches the music off.
    press("button_snd_music_on.png");
    EXPECT_EQ(music(), "");
    press("button_snd_sound_on.png");
    // Drops what was heard up to now, so that the next call holds only the sound of switching back
    // on.
    driver().takeSounds();
    press("button_snd_sound_off.png");
    EXPECT_THAT(driver().takeSounds(), ElementsAre("zoomIn"));

    // After a new launch the switches can only come from the slot: music was left off and sound
    // was turned back on, so the two must differ.
    launch();
    journey::enterSlot(driver(), 1);
    EXPECT_EQ(music(), "");
    open();
    press("button_sound.png");
    EXPECT_TRUE(onScreen("button_snd_sound_on.png"));
    press("button_snd_music_off.png");
    EXPECT_EQ(music(), "music_intro");
}

TEST_F(OptionsMenu, TheLegalSignsBoardsOpenTheirPages) {
    // The pages are set before enter(), so that the game already has them when the sign is
    // touched.
    useSettings(R"([pages]
        maker = "https://example.org/maker"
        licence = "https://example.org/licence"
        otherStore = "https://example.org/store"
        videoChannel = "https://example.org/videos"
        social = "https://example.org/social")");
    enter({});
    open();
    press("button_vmo.png");
    // Six taps but five pages: one tap opens nothing, and by the end the sign has gone.
    for (const Vec2 at : {Vec2{405, 555}, {89, 693}, {423, 600}, {507, 600}, {591, 547}, {405, 557}}) driver().tap(at);
    EXPECT_THAT(driver().openedUrls(),
                ElementsAre("https://example.org/maker", "https://example.org/licence", "https://example.org/store",
                            "https://example.org/videos", "https://example.org/social"));
    waitSeconds(1);
    EXPECT_FALSE(onScreen("legal_sign.png"));
}

TEST_F(OptionsMenu, TheBandTakesTurnsWithItsTunesAndTheMapsMusicAlwaysReturns) {
    enter({});
    open();
    // Opening the board silences the map's music at once, and a tune follows later. The first
    // round closes after one second, before any tune, and does not use up a turn: the next round
    // still hears the first tune, then come the second and the first again.
    for (const auto& [seconds, heard] :
         {std::pair{1, ""}, {5, "mexican_band1"}, {5, "mexican_band2"}, {5, "mexican_band1"}}) {
        press("button_vmo.png", seconds);
        EXPECT_EQ(music(), heard);
        press("button_vmo.png", 3);
        EXPECT_EQ(music(), "music_intro");
        EXPECT_FALSE(onScreen("mariatchi1.png"));
    }
}

TEST_F(OptionsMenu, GoesWholeWithItsMap) {
    enter({});
    open();
    press("button_vmo.png", 4);
    // Leaves for the shop by a direct call while the panel and a board are still open, so nothing
    // has closed them beforehand.
    game().ui.gameToShop();
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    EXPECT_FALSE(anyPartShown());
    EXPECT_EQ(music(), "music_shop");
}

TEST_F(OptionsMenu, DoesNotOpenOnceTheMapButtonsAreHidden) {
    enter({});
    journey::swimToItem(driver(), 1);
    driver().press(Key::menu);
    // Ten frames, not seconds: wait() counts frames, unlike waitSeconds().
    driver().wait(10);
    EXPECT_FALSE(anyPartShown());
}

TEST_F(OptionsMenu, BackClosesItBeforeItLeavesTheMap) {
    enter({});
    open();
    driver().press(Key::back);
    EXPECT_THAT(driver().takeSounds(), Contains("close"));
    waitSeconds(1);
    EXPECT_FALSE(anyPartShown());
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
}

TEST_F(OptionsMenu, ClosesAtOnceWhenThePearlIntroEnds) {
    enter({.normal = 3, .mapPearl = 1});
    EXPECT_EQ(music(), "music_8bitbeat");
    EXPECT_TRUE(appears("catch_the_pearl.png"));
    // Reads the pearl's position afresh on each pass and swims there until the store says that the
    // intro is no longer due. HasFailure() ends the loop after a failed expectation, which could
    // otherwise go on for ever.
    while (PearlIntro::due(store()) && !HasFailure()) {
        swimTo(game().level_objects.pearl.itemList.front().image->position());
        driver().wait();
    }
    EXPECT_FALSE(onScreen("catch_the_pearl.png"));
    open();
    // Waits only one second instead of two, so that the panel is still open when the intro gives
    // way to the map.
    press("button_help.png", 1);
    const Vec2 caughtAt = heroAt();

    // Asserted, because what follows describes the map that takes over: it must drop the panel,
    // bring back the buttons and the shop's turtle, and leave the hero where the pearl was caught.
    ASSERT_TRUE(driver().waitUntil([&] { return static_cast<bool>(game().level_select.map); }));
    EXPECT_FALSE(anyPartShown());
    EXPECT_TRUE(onScreen("button_options.png"));
    EXPECT_TRUE(onScreen("shopturtlesheet.png"));
    EXPECT_EQ(heroAt(), caughtAt);
    EXPECT_EQ(music(), "music_intro");
}

} // namespace
} // namespace inkaroo
