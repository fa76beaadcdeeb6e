/*
 * Checks when movies are shown on the different platforms, that each hands over to the game
 * exactly once, and how the closing credits start, repeat and end. The platform tests start the
 * game twice, as a movie seen in the first run must not return in the second. The broken movies
 * are driven by events given straight to the player's listener. The credits tests follow the
 * music, whose tracks mark the stages of the roll.
 */
#include "platform/desktop/window.h"
#include "support/loaded_game.h"
#include "support/map_fixture.h"

#include <thread>

namespace inkaroo {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct PlatformCase {
    PlatformName platform;
    // Where this is false, no movie name shows up at all, though the game may still wait on the
    // intro screen.
    bool showsMovies;
    // Whether the next screen waits for the movie's end.
    bool waits;
    bool hasKeys;
    bool hasLeaderboard;
};

class EachPlatform : public MapFixture, public testing::WithParamInterface<PlatformCase> {};

TEST_P(EachPlatform, ShowsEachMovieOnceInItsOwnWay) {
    const PlatformCase expected = GetParam();
    options.platform = expected.platform;
    startUp();
    EXPECT_EQ(movie(), expected.showsMovies ? "movie_intro.mp4" : "");
    EXPECT_EQ(mode(), expected.waits ? ScreenMode::showIntro : ScreenMode::showGameSelectScreen);
    // Left alone, it ends by itself.
    ASSERT_TRUE(driver().waitUntil([&] { return movie().empty(); }));
    journey::reachSlots(driver());
    EXPECT_EQ(onScreen("gcBubble.png"), expected.hasLeaderboard);

    driver().tap(SlotScreen::cardPosition(3));
    // On a platform without movies the wait has to run out, so its result must equal the
    // expectation either way.
    EXPECT_EQ(driver().waitUntil([&] { return movie() == "movie1.mp4"; }, 60), expected.showsMovies);
    journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    driver().press(Key::back);
    EXPECT_EQ(mode() == ScreenMode::showGameSelectScreen, expected.hasKeys);
    driver().wait();

    // Starts again with the saves of the first run, so neither the intro nor the movie of slot 3
    // comes back.
    startUp();
    EXPECT_EQ(mode(), ScreenMode::showGameSelectScreen);
    EXPECT_EQ(movie(), "");
    journey::reachSlots(driver());
    driver().tap(SlotScreen::cardPosition(3));
    EXPECT_FALSE(driver().waitUntil([&] { return !movie().empty(); }, 60));
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
}

INSTANTIATE_TEST_SUITE_P(Movies, EachPlatform,
                         testing::Values(PlatformCase{PlatformName::iPhoneOS, true, true, false, true},
                                         PlatformCase{PlatformName::android, true, false, true, false},
                                         PlatformCase{PlatformName::win, false, true, true, false},
                                         PlatformCase{PlatformName::macOSX, false, true, false, false}),
                         [](const auto& test) {
                             const std::string_view name = toText(test.param.platform);
                             // Test names may not contain spaces, so the text is cut at the first
                             // one. Without a space, find gives npos and the whole text is kept.
                             return std::string{name.substr(0, name.find(' '))};
                         });

using Movies = MapFixture;

TEST_F(Movies, ASkippedOneHandsOverOnce) {
    enter({});
    int handOvers = 0;
    game().video_player.play("movie2.mp4", [&] { ++handOvers; });
    driver().press(Key::back);
    EXPECT_EQ(handOvers, 1);
    // Time for a late end of the skipped movie to call the handler again, which it must not do.
    waitSeconds(1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
}

using BrokenMovie = LoadedGame;

TEST_F(BrokenMovie, RaisesAnAlertAndHandsOverAtItsEndOrAtATap) {
    phone.platformName = PlatformName::iPhoneOS;
    int handOvers = 0;
    const auto playUntil = [&](const VideoEvent& event) {
        game.video_player.play("movie2.mp4", [&] { ++handOvers; });
        // Calls a copy, because handing over clears movieView while the listener is still running.
        Video::Listener{phone.movieView}(event);
    };

    playUntil({.ended = true, .error = "cut short"});
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(phone.movieView);

    // An error without an end leaves the movie open: a second later nothing has been handed over,
    // and it takes a tap to go on.
    playUntil({.error = "stalled"});
    run(60);
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(phone.movieView);
    tap(screenCentre);
    EXPECT_EQ(handOvers, 2);
    EXPECT_FALSE(phone.movieView);
    EXPECT_THAT(phone.alerts, ElementsAre("cut short", "stalled"));
}

class Credits : public MapFixture {
protected:
    void leaveLastLevel() {
        enter({.normal = 24});
        startLevel(Campaign::normal, maxLevel);
        driver().press(Key::back);
        ASSERT_TRUE(musicBecomes("music_credits"));
    }
    bool musicBecomes(std::string_view track) const {
        // Waits up to 100 seconds, since a track may have to play to its end before the next one
        // starts.
        return driver().waitUntil([&] { return music() == track; }, 6000);
    }
};

TEST_F(Credits, RollRoundAndCloseByTheirButtonEvenWithTheBackdropFadedOut) {
    leaveLastLevel();
    const FrameNumber start = game().engine.frame();
    EXPECT_TRUE(store().find(keys::timeComplete));
    EXPECT_TRUE(appears("team inko"));
    ASSERT_TRUE(musicBecomes("music_8bitbeat"));
    ASSERT_TRUE(musicBecomes("music_credits"));
    // One full round, from the first track to its return, takes 156 seconds.
    EXPECT_NEAR(static_cast<double>(game().engine.frame() - start) / framesPerSecond, 156, 1);
    EXPECT_TRUE(appears("team inko"));

    ASSERT_TRUE(musicBecomes("music_8bitbeat"));
    EXPECT_FALSE(onScreen("background00.png"));
    // The first tap brings up the quit button, which is gone again after about four seconds. The
    // second tap fetches it back, so that it can be pressed.
    driver().tap(screenCentre);
    waitSeconds(4.1);
    EXPECT_FALSE(onScreen("button_quit.png"));
    driver().tap(screenCentre);
    waitSeconds(1);
    driver().tapOn("button_quit.png");
    driver().wait(10);
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
    EXPECT_FALSE(onScreen("black_pixel.png"));
}

// Where the system shows no movie, the credits begin a moment after the last one was asked for.
TEST_F(Credits, AreGotReadyBeforeTheyBeginAndDecodeNoFileAsTheyDo) {
    options.platform = PlatformName::win;
    enter({.normal = 24});
    startLevel(Campaign::normal, maxLevel);
    Textures& textures = driver().window().textures();
    textures.preload();
    // True once the texture of the file is there; asking does not load it.
    const auto loaded = [&](std::string_view file) {
        return textures.find(driver().device().pictures().file(file)) != nullptr;
    };
    // The roll's pictures come with the credits, and are not held for the whole run.
    for (const std::string_view picture : creditsPictures) EXPECT_FALSE(loaded(picture)) << picture;
    game().game_main.quitLevel();
    // Counts as playing even though this platform shows nothing, and this is the time in which the
    // pictures are got ready.
    ASSERT_TRUE(game().video_player.moviePlaying());
    // The same frame is drawn while the game waits for the next; the pictures are decoded beside it.
    const auto ready = [&] { return loaded("background00.png") && std::ranges::all_of(creditsPictures, loaded); };
    // The decoding runs in real time and not in game frames, so the loop sleeps for a millisecond
    // a round and gives up after 2000 rounds. No game frame passes meanwhile.
    for (int frame = 0; frame < 2000 && !ready(); ++frame) {
        driver().pixels();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(ready());

    // Taken before the credits begin; drawing them must not raise this count.
    const std::size_t decoded = textures.decodedFiles();
    ASSERT_TRUE(driver().waitUntil([&] { return game().endcredits.creditsPlaying(); }, 10));
    driver().pixels();
    waitSeconds(2);
    // The mask drops the alpha byte, so an opaque black pixel counts as zero.
    EXPECT_NE(driver().pixels().argb.at(10) & 0xffffffU, 0U) << "the backdrop is over the movie's black";
    ASSERT_TRUE(driver().waitUntil([&] { return onScreen(creditsPictures.front()); }, 15 * framesPerSecond));
    // Drawn before the count is compared, as a picture that was not ready would be decoded here.
    driver().pixels();
    EXPECT_EQ(textures.decodedFiles(), decoded);

    game().endcredits.destroy();
    driver().wait(1);
    // A frame has to pass and be drawn after the end of the credits before the pictures are
    // expected to be gone.
    driver().pixels();
    for (const std::string_view picture : creditsPictures) EXPECT_FALSE(loaded(picture)) << picture << " is kept";
}

TEST_F(Credits, ClosedBetweenTheirTwoTracksDoNotStartTheSecond) {
    leaveLastLevel();
    // The music is silent between the two tracks. Closing the credits in this gap must also cancel
    // the second one.
    ASSERT_TRUE(musicBecomes(""));
    EXPECT_THAT(driver().takeSounds(), Contains("newRecord2"));
    driver().press(Key::back);
    waitSeconds(3);
    EXPECT_EQ(music(), "music_intro");
}

TEST_F(Credits, WatchedAgainWithTheMusicOffLeaveTheMapItsOwnTune) {
    enter({.normal = maxLevel, .hero = {2249, 300}});
    store().save(keys::moviePending("movie3"), false);
    game().sound_engine.musicOnOff();
    pressBack(ScreenMode::showGameSelectScreen);
    journey::enterSlot(driver(), 1);

    journey::swimTo(driver(), {2249, 136});
    ASSERT_TRUE(appears("team inko"));
    driver().press(Key::back);
    // The music comes on again only after the credits are closed, so what is heard shows which
    // tune was chosen in the silence.
    game().sound_engine.musicOnOff();
    EXPECT_EQ(music(), "music_intro");
}

} // namespace
} // namespace inkaroo
