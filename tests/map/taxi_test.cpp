#include "sheets/sheets.h"
#include "support/map_fixture.h"

namespace inkaroo {
namespace {

using Taxi = MapFixture;

TEST_F(Taxi, CarriesTheHeroToTheTempleAndTheBackButtonCallsItForTheWayHome) {
    enter({.normal = 4});
    journey::takeTaxi(driver());
    EXPECT_TRUE(onScreen("background06.png"));
    EXPECT_EQ(heroAt(), (Vec2{240, 830}));
    EXPECT_EQ(music(), "music_intro");

    journey::pressCorner(driver(), Corner::left);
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
        for (const Ref<Node>& node : game().holders.textHolder->children())
            if (const auto* group = dynamic_cast<const Group*>(&*node))
                for (const Ref<Node>& part : group->children())
                    if (const auto* sprite = dynamic_cast<const Sprite*>(&*part); sprite && sprite->sequence() == "fly")
                        return sprite;
        return nullptr;
    };
    double lastAspect = 0;
    const Subscription watching = driver().stepped.connect([&] {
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
            const auto* sprite = bird ? dynamic_cast<const Sprite*>(&*bird->children().front()) : nullptr;
            if (!sprite || !sprite->visible) continue;
            const Ref<Group> holder = hero().image->parent();
            const bool riding = holder && &*holder == bird;
            wrongLook += sprite->sequence() != (riding ? "carry" : "fly");
            ++(riding ? carried : empty);
        }
    });
    journey::takeTaxi(driver());
    journey::pressCorner(driver(), Corner::left);
    ASSERT_TRUE(driver().waitUntil([&] { return store().levelType() == MapType::normal; }));
    waitSeconds(3);
    EXPECT_EQ(wrongLook, 0);
    EXPECT_GT(carried, 0);
    EXPECT_GT(empty, 0);
}

TEST_F(Taxi, TakesOnlyAHeroThatHasComeToRestAtTheStop) {
    enter({.normal = 4, .hero = {550, 240}});
    EXPECT_EQ(heroAt(), (Vec2{320, 546}));

    waitSeconds(4);
    swimTo({630, 133});
    waitSeconds(3);
    EXPECT_EQ(heroAt(), (Vec2{630, 133}));
}

TEST_F(Taxi, ItsBadgeTellsWhatTheOtherCampaignHasToPlay) {
    const auto badge = [&]() -> std::string {
        game().ui.destroyCurScreen();
        game().ui.showMap();
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
        const Ref<Image>& image = game().taxi_bubble.sign->badge;
        return image ? image->file() : "";
    };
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
    ASSERT_TRUE(driver().waitUntil([&] { return music() == "music_ingame_2"; }));
    pressBack(ScreenMode::showGameSelectScreen);

    journey::enterSlot(driver(), 1);
    waitSeconds(15);
    EXPECT_EQ(store().levelType(), MapType::normal);
    EXPECT_EQ(hero().image->parent(), game().holders.inkoHolder);
    EXPECT_EQ(heroAt(), (Vec2{320, 546}));
}

} // namespace
} // namespace inkaroo
