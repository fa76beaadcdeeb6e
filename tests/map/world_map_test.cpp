/*
 * Checks what the maps show for a given progress and what happens when the hero reaches an item on
 * them: a level, a lock, a movie spot or the shop. Each test enters a map with a chosen Progress,
 * steers by taps or by the journey helpers, and reads the result from the drawn scene, the store
 * and the screen mode. Drawn positions include the camera offset, which turns negative as the view
 * moves right. Tests that enter several times in a loop either reset the running game or simply
 * enter anew.
 */
#include "map/level_bubble.h"
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

using testing::Contains;
using testing::HasSubstr;

using WorldMap = MapFixture;

TEST_F(WorldMap, BuildsTheLevelsUpToTheFirstLockAndWhatTheyHaveUnlocked) {
    // The number of level bubbles, and which other items the map shows. Three wins give four
    // bubbles and no lock; four give six bubbles and a lock.
    struct Case {
        Progress progress;
        int lastBubble;
        bool lock, movieSpot, shop, taxi;
    };
    const std::vector<Case> cases{
        {{.normal = 0}, 1, false, false, false, false},
        {{.normal = 1}, 2, false, true, false, false},
        {{.normal = 3}, 4, false, true, true, false},
        {{.normal = 4}, 6, true, true, true, true},
        // The fifth win opens two levels.
        {{.normal = 5, .hero = {460, 480}}, 8, true, true, true, true},
        {{.normal = 4, .maya = 5, .map = MapType::maya}, 6, false, false, true, true},
        {{.normal = 4, .maya = 6, .map = MapType::maya}, 9, true, false, true, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.progress.normal << " and " << expected.progress.maya << " won");
        // A fresh folder for each case, so that no progress saved by the case before is found.
        const TempFolder installation;
        options.documents = installation.path();
        enter(expected.progress);
        waitSeconds(3);

        int bubbles = 0;
        // The list holds other items besides levels, so only those that cast to LevelBubble are
        // counted.
        for (const auto& item : game().level_select.map->selectItemList)
            bubbles += dynamic_cast<LevelBubble*>(item.get()) != nullptr;
        EXPECT_EQ(bubbles, expected.lastBubble);
        EXPECT_EQ(onScreen("level_locked.png"), expected.lock);
        EXPECT_EQ(onScreen("movie.png"), expected.movieSpot);
        EXPECT_EQ(onScreen("shopturtlesheet.png"), expected.shop);
        EXPECT_EQ(onScreen("taxi_stop.png"), expected.taxi);
        const bool maya = expected.progress.map == MapType::maya;
        EXPECT_EQ(onScreen("vodada_spritesheet.png"), maya);
        // Follows the campaign whose map is shown, not the sum of both.
        EXPECT_EQ(game().settings.levelProgress, maya ? expected.progress.maya : expected.progress.normal);
        // Ends the game before its folder goes out of scope at the end of this pass.
        running.reset();
    }
}

TEST_F(WorldMap, AnEnteredLevelLosesItsNewBadgeAndTheHeroComesBackBehindIt) {
    enter({.hero = {504, 304}});
    EXPECT_EQ(store().find(keys::levelMode(Campaign::normal, 2)), LevelMode::locked);
    EXPECT_TRUE(appears("new.png"));
    EXPECT_TRUE(appears("help_hand_spritesheet.png"));

    journey::enterLevel(driver(), 1);
    EXPECT_THAT(driver().takeSounds(), Contains("drain"));
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    EXPECT_FALSE(onScreen("help_hand_spritesheet.png"));
    pressBack(ScreenMode::showSelectScreen);

    // He came from x = 504, so he is set down on the right of the bubble at x = 304, at 403.96.
    EXPECT_NEAR(heroAt().x, 304 + 99.96, 0.01);
    EXPECT_NEAR(heroAt().y, 304, 0.01);
    EXPECT_TRUE(appears("catchnew.png"));
    EXPECT_FALSE(onScreen("new.png"));
}

TEST_F(WorldMap, OnlyTheLatestTapCanLeadIntoAnItem) {
    enter({.hero = {504, 304}});
    // The first tap aims at the level's bubble, the second beyond it. The way from x = 504 to x =
    // 100 crosses the bubble at 304, but the later tap has replaced the aim, so the hero passes
    // by.
    driver().tap({304, 304});
    driver().wait(5);
    driver().tap({100, 304});
    waitSeconds(3);
    EXPECT_EQ(heroAt(), (Vec2{100, 304}));

    // Linked, but never nearer than the reach.
    swimTo({254, 304});
    waitSeconds(2);
    // He stops 50 units short of the bubble's centre, and no level opens.
    EXPECT_EQ(heroAt(), (Vec2{254, 304}));
    EXPECT_EQ(mode(), ScreenMode::showSelectScreen);
}

// A round bubble keeps its shape on every screen, and a tap just inside its edge enters, wherever the screen widens
// or narrows it; one just outside it, even where the bubbles are shrunk to fit, does not.
TEST_F(WorldMap, ATapJustInsideABubblesRimEntersItsLevelOnEveryShape) {
    constexpr Vec2 secondLevel{400, 637};
    for (const Vec2 screen : {Vec2{640, 960}, {1080, 2400}, {1536, 2048}, {320, 480}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        options.screen = screen;
        enter({.normal = 4, .maya = 3, .map = MapType::maya, .hero = {400, 850}});
        waitSeconds(4);
        const std::vector<SceneEntry> scene = driver().scene();
        // Several bubbles share this picture, so the right one is found by its centre, within one
        // unit of the level's place.
        const auto drawn = std::ranges::find_if(scene, [&](const SceneEntry& entry) {
            return entry.name == "bubble_small.png" && getDist(entry.bounds.centre() - secondLevel) < 1;
        });
        ASSERT_NE(drawn, scene.end());
        // The rim lies at 0.5 of the width from the centre. For a bubble 100 wide this tap falls 6
        // outside it and the next one 5 inside. The outer tap has to come first, because the inner
        // one leaves the map.
        driver().tap(secondLevel + Vec2{0.56 * drawn->bounds.width, 0});
        EXPECT_FALSE(reaches(ScreenMode::inGame, 300));
        driver().tap(secondLevel + Vec2{0.45 * drawn->bounds.width, 0});
        ASSERT_TRUE(reaches(ScreenMode::inGame, 300));
        EXPECT_EQ(game().result_vars.currentLevel, 2);
        running.reset();
    }
}

TEST_F(WorldMap, TheCameraEndsHalfAScreenPastTheFarthestOpenLevel) {
    enter({.normal = 4});
    swimTo({635, 560});
    swimTo({635, 560});
    // At this offset a point at x = 751 on the map is drawn at 635.
    EXPECT_EQ(game().holders.cameraOffset(), -116);
}

TEST_F(WorldMap, TheBadgeOfALevelOutOfViewWaitsAtTheEdge) {
    const auto badgeAt = [&](double x) {
        return std::ranges::any_of(driver().scene(), [&](const SceneEntry& entry) {
            return entry.name == "new.png" && std::abs(entry.bounds.centre().x - x) < 0.01;
        });
    };
    enter({.normal = 11});
    waitSeconds(3);
    // The level itself lies farther right than the screen reaches, so its badge is held at 605.
    EXPECT_TRUE(badgeAt(605));

    journey::swimTo(driver(), {1200, 480});
    EXPECT_FALSE(badgeAt(605));
    // Once in view, the badge keeps to its own place on the map: with an offset of -900 it would
    // be drawn at 474.
    EXPECT_TRUE(badgeAt(1374 + game().holders.cameraOffset()));
    // That of the taxi, which was left behind.
    EXPECT_TRUE(badgeAt(35));
}

TEST_F(WorldMap, AWideRoomScrollsOverASlowerBackground) {
    enter({.map = MapType::shopHats});
    journey::swimTo(driver(), {1700, 800});
    EXPECT_EQ(game().holders.cameraOffset(), -1120);
    // The background moves by 0.57 of the camera's way, here -638.4 against -1120.
    EXPECT_NEAR(driver().find("background_shop_cat.png")->x, -1120 * 0.57, 0.01);
}

TEST_F(WorldMap, ALockedLevelIsBoughtFromItsRockAndTheNextCostsMore) {
    options.platform = PlatformName::android;
    enter({.normal = 4, .pearls = 40});
    // The first visit only turns the lock into the rock with a price, without a popup; the second
    // visit makes the offer.
    journey::swimToItem(driver(), 6);
    EXPECT_FALSE(onScreen("level_locked.png"));
    EXPECT_TRUE(appears("level_pay_closed.png"));
    EXPECT_EQ(popupText(), "");

    journey::swimToItem(driver(), 6);
    EXPECT_EQ(popupText(), "gimme 40 pearls and i will open this level!");
    journey::answerPopup(driver(), PopupButton::confirm);
    // The 40 pearls are exactly the price, so none remain, and the price of the next level rises
    // to 50.
    EXPECT_EQ(store().load(keys::totalPearls), 0);
    EXPECT_EQ(store().load(keys::levelCost), 50);
    EXPECT_FALSE(onScreen("level_pay_closed.png"));
    EXPECT_THAT(analytics(), HasSubstr("normal buy_level_popup_confirm6\nnormal buy_level_finished6\n"));

    journey::enterLevel(driver(), 6);
    EXPECT_EQ(game().result_vars.currentLevel, 6);
}

TEST_F(WorldMap, OnePearlShortLeadsToThePearlPacksAndBackToTheLock) {
    options.platform = PlatformName::android;
    enter({.normal = 4, .pearls = 39});
    journey::buyLevel(driver(), 6);
    EXPECT_THAT(popupText(), HasSubstr("you dont have 40 pearls"));
    // Noted before the popup is answered, because the answer takes the hero away to the shop.
    const Vec2 left = heroAt();
    journey::answerPopup(driver(), PopupButton::confirm);

    EXPECT_EQ(store().levelType(), MapType::shopGame);
    EXPECT_EQ(store().load(keys::totalPearls), 39);
    EXPECT_THAT(analytics(), HasSubstr("normal buy_level_canceled_to_shop6\n"));
    // Two steps back: from the pearl packs to the main room of the shop, then to the map.
    pressBack(ScreenMode::showSelectScreen);
    EXPECT_EQ(store().levelType(), MapType::shopMain);
    pressBack(ScreenMode::showSelectScreen);
    EXPECT_LT(getDist(heroAt() - left), 15);
    // The remembered map is cleared on the return, so that it cannot direct a later way back.
    EXPECT_EQ(store().load(keys::oldLevelType), std::nullopt);
    EXPECT_TRUE(appears("level_locked.png"));
}

TEST_F(WorldMap, AMovieSpotPlaysItsMovieAndGivesTheMapBack) {
    options.platform = PlatformName::iPhoneOS;
    enter({.normal = 1});
    journey::swimTo(driver(), {110, 743});
    ASSERT_TRUE(driver().waitUntil([&] { return movie() == "movie_intro.mp4"; }, 60));
    // The map's music is silent while the movie plays and is heard again after it.
    EXPECT_EQ(music(), "");

    driver().tap(screenCentre);
    waitSeconds(1);
    EXPECT_EQ(music(), "music_intro");
    EXPECT_TRUE(onScreen("button_options.png"));
    swimTo({400, 400});
    EXPECT_EQ(heroAt(), (Vec2{400, 400}));
}

TEST_F(WorldMap, NothingThatAMapBeganHappensAfterItWasLeft) {
    options.platform = PlatformName::android;
    useSettings("showLevelEditor = true");
    // Functions rather than points, because some places are known only once the map is built; each
    // is called after entering.
    const std::map<std::string, std::function<Vec2()>> targets{
        {"a level",
         [] {
             return Vec2{304, 304};
         }},
        {"a movie",
         [] {
             return Vec2{110, 743};
         }},
        {"the shop", [&] { return game().shop_icon.obj->image->position(); }},
        {"the editor",
         [&] {
             return game().editor_icon.image->position() - Vec2{0, 20};
         }},
        {"the taxi", [&] { return game().taxi_bubble.sign->boardingPoint(); }},
    };
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        enter({.normal = 5});
        waitSeconds(6);
        driver().tap(target());
        // The options button disappears when the item has begun its action. Going back before that
        // would not test an interrupted one.
        ASSERT_TRUE(driver().waitUntil([&] { return !onScreen("button_options.png"); }, 300));
        pressBack(ScreenMode::showGameSelectScreen);

        // Any of these betrays a late action on the slot screen: another mode, a movie, or music
        // other than its own.
        const auto acted = [&] {
            return mode() != ScreenMode::showGameSelectScreen || !movie().empty() || music() != "music_gameselect";
        };
        EXPECT_FALSE(driver().waitUntil(acted, 900));
        EXPECT_EQ(store().load(keys::levelType, 1), MapType::normal);
    }
}

} // namespace
} // namespace inkaroo
