/*
 * Rides the taxi between the normal map and the maya map and checks where it sets the hero down,
 * how its bird looks and which taps it ignores. A ride from the normal map starts with the hero at
 * the stop, one from maya with a press of the left corner; both hold him in HeroMode::addToTaxi
 * until the other map has him. Tests that judge the way and not just the end watch
 * driver().stepped or tap at each frame. The music tells how far a ride has come: music_ingame_2
 * on the way, music_intro on a map.
 */
#include "sheets/sheets.h"
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

class Taxi : public MapFixture {
protected:
    static constexpr Vec2 backCorner{buttonOffset, ProtectBubbles::buttonY};
    static constexpr Vec2 mayaOpenWater{400, 780};

    bool riding() const { return hero().mode() == HeroMode::addToTaxi; }
    // A map that is built, in the frame before the loading screen lifts from it.
    void awaitUnrevealedMap() const {
        // Both conditions must hold at once: the map exists, yet the loading screen still covers
        // it. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(driver().waitUntil([&] { return game().ui.mapScreen && game().loader.getLoading(); }));
    }
    // Taps all the while the taxi holds the hero, then waits for the map it is taken to.
    void tapThroughTheRide(const std::function<void()>& eachFrame = [] {}) const {
        // The ride must have begun first, or !riding() below would hold at once and end the wait
        // without a single ride.
        ASSERT_TRUE(driver().waitUntil([&] { return riding(); }));
        // Until the next map has placed the hero.
        ASSERT_TRUE(driver().waitUntil(
            [&] {
                // The callback runs before the tap of the same frame, so whatever it changes is
                // already in force when the tap arrives.
                eachFrame();
                driver().tap(mayaOpenWater);
                return !riding();
            },
            20 * framesPerSecond));
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    }
};

TEST_F(Taxi, CarriesTheHeroToTheTempleAndTheBackButtonCallsItForTheWayHome) {
    enter({.normal = 4});
    journey::takeTaxi(driver());
    EXPECT_TRUE(onScreen("background06.png"));
    EXPECT_EQ(heroAt(), (Vec2{240, 830}));
    EXPECT_EQ(music(), "music_intro");

    journey::pressCorner(driver(), Corner::left);
    // Both waits are needed: music_intro already plays on the maya map, so waiting for it alone
    // would succeed before the ride has begun.
    ASSERT_TRUE(driver().waitUntil([&] { return music() == "music_ingame_2"; }));
    ASSERT_TRUE(driver().waitUntil([&] { return music() == "music_intro"; }));
    waitSeconds(2);
    EXPECT_EQ(store().levelType(), MapType::normal);
    EXPECT_EQ(heroAt(), (Vec2{320, 550}));
    EXPECT_FALSE(onScreen("vedudiza_spritesheet.png"));
    EXPECT_EQ(countOnScreen("taxi_stop.png"), 1);
}

TEST_F(Taxi, OnATallScreenTheBirdLeavesTheNormalMapInItsOwnShape) {
    options.screen = tallScreen;
    enter({.normal = 4, .map = MapType::maya, .hero = {240, 830}});
    // Found off the screen too, where the scene no longer lists it.
    const auto flyingSprite = [this]() -> const Sprite* {
        // Looks two levels deep, at the sprites inside the groups of textHolder, and returns the
        // first that plays "fly", or null when there is none.
        for (const Ref<Node>& node : game().holders.textHolder->children())
            if (const auto* group = dynamic_cast<const Group*>(&*node))
                for (const Ref<Node>& part : group->children())
                    if (const auto* sprite = dynamic_cast<const Sprite*>(&*part); sprite && sprite->sequence() == "fly")
                        return sprite;
        return nullptr;
    };
    double lastAspect = 0;
    const Subscription watching = driver().stepped.connect([&] {
        // Overwritten at each frame that has a flying bird and left alone afterwards, so the value
        // that stays is that of its last frame.
        if (const Sprite* bird = flyingSprite()) lastAspect = drawnAspect(bird->contentBounds());
    });
    journey::takeTaxi(driver());
    waitSeconds(2);
    const Rect frame = sheets::vedudiza().frame(1);
    // Its last frame comes just before the end of its flight.
    EXPECT_NEAR(lastAspect, frame.width / frame.height, 0.02);
}

TEST_F(Taxi, TheBirdTurnsItsHeadAsideOnlyWhileTheHeroRidesOnItsBack) {
    enter({.normal = 4});
    int carried = 0;
    int empty = 0;
    int wrongLook = 0;
    const Subscription watching = driver().stepped.connect([&] {
        for (const Ref<Node>& node : game().holders.textHolder->children()) {
            const auto* bird = dynamic_cast<const Group*>(&*node);
            // The bird's sprite is expected as the first child of its group; anything else in
            // textHolder gives null and is passed over.
            const auto* sprite = bird ? dynamic_cast<const Sprite*>(&*bird->children().front()) : nullptr;
            if (!sprite || !sprite->visible) continue;
            const Ref<Group> holder = hero().image->parent();
            // The hero rides when his image hangs in this very group, so the two are compared by
            // address. A hero without a parent counts as not riding.
            const bool riding = holder && &*holder == bird;
            // Adds 1 for each frame with the wrong sequence: "carry" is due under a rider, "fly"
            // without one.
            wrongLook += sprite->sequence() != (riding ? "carry" : "fly");
            ++(riding ? carried : empty);
        }
    });
    journey::takeTaxi(driver());
    journey::pressCorner(driver(), Corner::left);
    ASSERT_TRUE(driver().waitUntil([&] { return store().levelType() == MapType::normal; }));
    waitSeconds(3);
    EXPECT_EQ(wrongLook, 0);
    // Both looks must have been seen, or a wrongLook of 0 would prove nothing.
    EXPECT_GT(carried, 0);
    EXPECT_GT(empty, 0);
}

TEST_F(Taxi, TakesOnlyAHeroThatHasComeToRestAtTheStop) {
    enter({.normal = 4, .hero = {550, 240}});
    // The hero does not stay at the requested {550, 240}: entry leaves him at {320, 546}.
    EXPECT_EQ(heroAt(), (Vec2{320, 546}));

    waitSeconds(4);
    swimTo({630, 133});
    waitSeconds(3);
    // Still in place three seconds after the swim, so no ride has carried him off.
    EXPECT_EQ(heroAt(), (Vec2{630, 133}));
}

TEST_F(Taxi, ItsBadgeTellsWhatTheOtherCampaignHasToPlay) {
    const auto badge = [&]() -> std::string {
        // The map is taken down and shown again before each reading, so that the badge answers to
        // what was saved just before.
        game().ui.destroyCurScreen();
        game().ui.showMap();
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
        const Ref<Image>& image = game().taxi_bubble.sign->badge;
        return image ? image->file() : "";
    };
    // With six maya levels won, a mark on level 7 gives new.png and a further one on level 8 gives
    // catchnew.png. Locking level 7 then removes the badge, although both marks are still stored.
    enter({.normal = 4, .maya = 6});
    store().save(keys::showAttention(Campaign::maya, 7), true);
    EXPECT_EQ(badge(), "new.png");
    store().save(keys::showAttention(Campaign::maya, 8), true);
    EXPECT_EQ(badge(), "catchnew.png");
    store().save(keys::levelMode(Campaign::maya, 7), LevelMode::locked);
    EXPECT_EQ(badge(), "");
}

TEST_F(Taxi, LeavingTheSlotInMidFlightGivesTheHeroBack) {
    enter({.normal = 4});
    journey::swimTo(driver(), game().taxi_bubble.sign->boardingPoint());
    // This music means that the ride is under way, so the slot is left in mid-flight.
    ASSERT_TRUE(driver().waitUntil([&] { return music() == "music_ingame_2"; }));
    pressBack(ScreenMode::showGameSelectScreen);

    journey::enterSlot(driver(), 1);
    // Long enough for anything left over from the broken ride to show itself.
    waitSeconds(15);
    EXPECT_EQ(store().levelType(), MapType::normal);
    // During a ride the hero's image is a child of the bird's group; back in inkoHolder, he
    // belongs to the map again.
    EXPECT_EQ(hero().image->parent(), game().holders.inkoHolder);
    EXPECT_EQ(heroAt(), (Vec2{320, 546}));
}

// Two taps in one frame beneath the loading screen once took the taxi on a map not yet shown, and a tap on the way
// then lost the hero.
TEST_F(Taxi, TapsBeneathTheLoadingScreenPressNothing) {
    enter({.normal = 4, .map = MapType::shopMain});
    // The stored map and position make the left corner of the shop lead out to maya, at {240,
    // 830}.
    store().save(keys::oldLevelType, Campaign::maya);
    store().save(keys::inkoOldX, 240.0);
    store().save(keys::inkoOldY, 830.0);
    journey::pressCorner(driver(), Corner::left);
    awaitUnrevealedMap();
    driver().tap(backCorner);
    driver().tap(backCorner);
    for (int tap = 0; tap < 30; ++tap) {
        driver().wait(10);
        driver().tap(mayaOpenWater);
    }

    ASSERT_TRUE(driver().waitUntil([&] { return hero().mode() == HeroMode::waitMove; }));
    EXPECT_EQ(store().levelType(), MapType::maya);
    EXPECT_EQ(hero().image->parent(), game().holders.inkoHolder);
    // The later taps, made once the map is shown, do move the hero, so he ends where they point,
    // still on maya.
    EXPECT_EQ(heroAt(), mayaOpenWater);
    EXPECT_EQ(music(), "music_intro");
}

TEST_F(Taxi, ARideStartedBeforeItsMapIsRevealedTakesNoTaps) {
    enter({.normal = 4, .map = MapType::maya, .hero = {240, 830}});
    game().ui.destroyCurScreen();
    game().ui.showMap();
    awaitUnrevealedMap();
    // Starts the ride directly, since the hero cannot be steered to it while the loading screen is
    // up.
    game().taxi_bubble.doCollision();
    bool tapsTaken = false;
    // A tap that is taken leaves a move bubble. The flag stays set once one was seen in any frame.
    tapThroughTheRide([&] { tapsTaken |= game().moveBubbles.lastBubble() != nullptr; });
    EXPECT_FALSE(tapsTaken);
    EXPECT_EQ(store().levelType(), MapType::normal);
}

// Tapped at every frame, and whatever gives the taps back or stops the hero on the way, the taxi sets the hero down on
// the other map.
TEST_F(Taxi, SetsItsRiderDownWhateverHappensOnTheWay) {
    struct Case {
        const char* name;
        MapType from;
        std::function<void(Game&)> eachFrame;
    };
    // Gives the taps back at each frame of the ride, against the hold that the taxi has on them.
    const auto handTapsBack = [](Game& game) {
        game.settings.levelSelectDisabled = false;
        game.game_main.nextMoveLevelSelect();
    };
    // Removes the hero's running tweens at each frame, so the ride cannot count on them to reach
    // its end.
    const auto stopHero = [](Game& game) { game.inko.clearEnterframeTweens(); };
    const auto nothing = [](Game&) {};
    for (const Case& run : {Case{"taps alone, from normal", MapType::normal, nothing},
                            Case{"taps alone, from maya", MapType::maya, nothing},
                            Case{"taps given back, from normal", MapType::normal, handTapsBack},
                            Case{"taps given back, from maya", MapType::maya, handTapsBack},
                            Case{"the hero stopped, from normal", MapType::normal, stopHero},
                            Case{"the hero stopped, from maya", MapType::maya, stopHero}}) {
        SCOPED_TRACE(run.name);
        const bool fromNormal = run.from == MapType::normal;
        enter({.normal = 4, .map = run.from, .hero = fromNormal ? Vec2{320, 480} : Vec2{240, 830}});
        // On the normal map the hero has to swim to the boarding point; on maya the corner button
        // calls the taxi to him.
        if (fromNormal)
            journey::swimTo(driver(), game().taxi_bubble.sign->boardingPoint());
        else
            journey::pressCorner(driver(), Corner::left);
        tapThroughTheRide([&] { run.eachFrame(game()); });

        EXPECT_EQ(store().levelType(), fromNormal ? MapType::maya : MapType::normal);
        EXPECT_EQ(hero().image->parent(), game().holders.inkoHolder);
        // The same landing places as on an undisturbed ride: {240, 830} on maya and {320, 550} on
        // the normal map.
        EXPECT_EQ(heroAt(), fromNormal ? Vec2(240, 830) : Vec2(320, 550));
        waitSeconds(2);
        EXPECT_FALSE(onScreen("vedudiza_spritesheet.png"));
    }
}

} // namespace
} // namespace inkaroo
