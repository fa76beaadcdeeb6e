#include "autoplay/play_level.h"
#include "map/map_backdrop.h"
#include "platform/desktop/window.h"
#include "support/map_fixture.h"

#include <thread>

namespace inkaroo {
namespace {

class Backdrops : public MapFixture {
protected:
    // Drawn as the real window draws each frame, the picture that the loader foresees gets decoded beside it, and
    // nothing else decodes it while no frame shows it.
    bool decodedBeside(std::string_view file) const {
        driver().draw();
        const PictureRef picture = game().engine.pictures.file(file);
        for (int waited = 0; waited < 1000 && !driver().window().textures().holdsDecoded(picture); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        return driver().window().textures().holdsDecoded(picture);
    }
};

// Each way off a screen, and the backdrop that the screen to come shows.
TEST_F(Backdrops, TheNextScreensBackdropIsDecodedWhileTheOneBeforeItStillShows) {
    struct Case {
        std::string_view way;
        Progress progress;
        std::function<void(Driver&)> before;
        std::function<void(Driver&)> leave;
        std::string_view backdrop;
    };
    const auto none = [](Driver&) {};
    const Case cases[] = {
        {"into a level",
         {.hero = {504, 304}},
         none,
         [](Driver& driver) { journey::enterLevel(driver, 1); },
         "background01.png"},
        {"from the results to the map",
         {.hero = {504, 304}},
         [](Driver& driver) {
             journey::enterLevel(driver, 1);
             autoplay::playLevel(driver, Campaign::normal, 1);
         },
         journey::leaveResults,
         "levelselect_map_halfwidth.png"},
        {"into the shop", {.normal = 3}, none, journey::enterShop, "background01.png"},
        {"into a room of the shop",
         {.normal = 3},
         journey::enterShop,
         [](Driver& driver) { journey::enterRoom(driver, MapType::shopHats); },
         "background_shop_cat.png"},
        {"by taxi", {.normal = 4}, none, journey::takeTaxi, "background06.png"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.way);
        enter(tried.progress);
        tried.before(driver());
        // Judged at the first frame that foresees it while the screen before still shows.
        std::optional<bool> early;
        const Subscription watching = driver().stepped.connect([&] {
            if (!early && game().loader.foresees(tried.backdrop) && !game().loader.getLoading() &&
                !onScreen(tried.backdrop))
                early = decodedBeside(tried.backdrop);
        });
        tried.leave(driver());
        EXPECT_EQ(early, true);
        EXPECT_TRUE(appears(tried.backdrop));
    }
}

// The first start shows the intro, with no backdrop held for the slot screen behind it, which then comes.
TEST_F(Backdrops, TheFirstStartShowsTheIntroAndThenTheSlotScreen) {
    options.platform = PlatformName::iPhoneOS;
    startUp();
    ASSERT_EQ(movie(), "movie_intro.mp4");
    EXPECT_FALSE(game().loader.foresees(SlotScreen::backdrop));
    ASSERT_TRUE(driver().waitUntil([&] { return movie().empty(); }));
    EXPECT_TRUE(appears(SlotScreen::backdrop));
}

// A movie that comes first needs the memory more: the backdrop of the screen behind it is not foreseen before it
// begins, whether at the first start, before the intro, or at a new slot's first entry, before its movie.
TEST_F(Backdrops, NoBackdropIsForeseenForTheScreenBehindAMovieThatComesFirst) {
    options.platform = PlatformName::iPhoneOS;
    launch();
    std::string_view backdrop = SlotScreen::backdrop;
    std::string_view awaited = "movie_intro.mp4";
    bool foreseen = false;
    const Subscription watching = driver().stepped.connect([&] {
        if (movie() != awaited) foreseen = foreseen || game().loader.foresees(backdrop);
    });
    ASSERT_TRUE(driver().waitUntil([&] { return movie() == awaited; }, 60));
    EXPECT_FALSE(foreseen);
    ASSERT_TRUE(driver().waitUntil([&] { return movie().empty(); }));
    EXPECT_TRUE(appears(SlotScreen::backdrop));

    journey::reachSlots(driver());
    backdrop = mapBackdropFile(MapType::normal);
    awaited = "movie1.mp4";
    foreseen = false;
    driver().tap(SlotScreen::cardPosition(3));
    ASSERT_TRUE(driver().waitUntil([&] { return movie() == awaited; }, 60));
    EXPECT_FALSE(foreseen);
    ASSERT_TRUE(driver().waitUntil([&] { return movie().empty(); }));
    EXPECT_TRUE(appears(backdrop));
}

// The results foresee the map's backdrop only when no movie comes first on the way there.
TEST_F(Backdrops, TheResultsForeseeTheMapOnlyWhenNoMovieComesFirst) {
    for (const auto& [level, movieFirst] : {std::pair{11, false}, {12, true}}) {
        SCOPED_TRACE(level);
        enterSlot();
        startLevel(Campaign::normal, level);
        autoplay::playLevel(driver(), Campaign::normal, level);
        journey::awaitScreen(driver(), ScreenMode::showResults);
        EXPECT_EQ(game().loader.foresees(mapBackdropFile(MapType::normal)), !movieFirst);
    }
}

} // namespace
} // namespace inkaroo
