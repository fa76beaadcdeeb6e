/*
 * Brings pearls onto the map, lets the hero catch them and checks the saved counter, the payment
 * and the end of the intro. A new pearl waits at parkedX and counts as come once it leaves that
 * place. So a test offers one or opens the intro, waits for it, and then calls meetHead(), which
 * works on the image that awaitPearl() has stored.
 */
#include "autoplay/journey.h"
#include "objects/objects_fixture.h"

namespace inkaroo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class MapPearls : public ObjectsFixture {
protected:
    // Offers the slot's pearl of that number until it comes.
    void offerPearl(int counter) {
        game().database.save(keys::pearlLevel0, counter);
        do objects().pearl.addMapPearl({0, 0, 640, 960});
        while (objects().pearl.itemList.empty());
    }

    void addPearl(int counter) {
        offerPearl(counter);
        awaitPearl();
    }

    void openIntro() {
        game().database.save(keys::pearlLevel0, 1);
        // Leaves the slot and enters it again with the counter at 1. The map then brings the pearl
        // by itself, as awaitPearl() reads the front of the list without offering one.
        driver().press(Key::back);
        journey::enterSlot(driver(), 1);
        listening = objects().pearl.introEnded.connect([this] { ++endings; });
        awaitPearl();
    }

    void awaitPearl() {
        image = objects().pearl.itemList.front().image;
        ASSERT_TRUE(driver().waitUntil([&] { return image->x != parkedX; }));
    }

    // Puts the pearl at the head of the swimming hero, out of its body's reach.
    void meetHead() {
        driver().tap({300, 700});
        driver().wait(5);
        ASSERT_EQ(hero().mode(), HeroMode::moving);
        // The next frame moves the hero before the catch is checked, so the velocity is added to
        // put the pearl where the head will be.
        image->setPosition(hero().headPoint() + hero().velocity());
        driver().wait();
    }

    int saved(const SaveKey<int>& key) const { return game().database.load(key); }

    Ref<Sprite> image;
    int endings = 0;
    Subscription listening;
};

TEST_F(MapPearls, OnlyASwimmingHeroCatchesOneAndAlsoWhileItIsMirrored) {
    addPearl(2);
    image->setPosition(heroAt());
    // A pearl right on the resting hero leaves the counter at 2.
    driver().wait();
    ASSERT_EQ(saved(keys::pearlLevel0), 2);

    image->setPosition({600, 100});
    image->xScale = -0.75;
    meetHead();
    ASSERT_LT(image->xScale, 0);
    EXPECT_EQ(saved(keys::pearlLevel0), 3);

    driver().wait(400);
    EXPECT_EQ(saved(keys::pearlLevel0), 3);
    EXPECT_THAT(saved(keys::totalPearls), AllOf(Ge(2), Le(5)));
}

TEST_F(MapPearls, OneKeepsTheSizeThatTheHeroHadWhenTheMapCame) {
    offerPearl(2);
    driver().wait(5);
    hero().image->setScale(2);
    awaitPearl();
    EXPECT_EQ(image->yScale, 0.75);
}

TEST_F(MapPearls, OneCaughtJustBeforeALevelStartsIsPaidAllTheSame) {
    addPearl(2);
    meetHead();
    // No frame passes between the catch and the start of the level, so the payment cannot depend
    // on the pearl's animation running out.
    startLevel(Campaign::normal, 1);
    EXPECT_THAT(saved(keys::totalPearls), AllOf(Ge(2), Le(5)));
}

TEST_F(MapPearls, TheFirstOneSingsAndItsCatchEndsTheIntro) {
    openIntro();
    EXPECT_TRUE(driver().waitUntil([&] { return onScreen("catchnew.png"); }, 130));

    meetHead();
    // The intro ends between 295 and 355 frames after the catch, and until then no music plays.
    driver().wait(295);
    EXPECT_EQ(game().sound_engine.playingMusic(), "");
    EXPECT_EQ(endings, 0);
    driver().wait(60);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(game().sound_engine.playingMusic(), "music_intro");
}

TEST_F(MapPearls, LeavingRightAfterTheFirstCatchPaysItAndSkipsTheIntrosEnd) {
    openIntro();
    meetHead();
    driver().press(Key::back);
    // 400 frames are more than the 355 within which the intro would have ended.
    driver().wait(400);

    EXPECT_EQ(game().settings.mode, ScreenMode::showGameSelectScreen);
    EXPECT_EQ(endings, 0);
    // The slot has been left by now, so the load names slot 1.
    EXPECT_THAT(game().database.load(keys::totalPearls, 1), AllOf(Ge(2), Le(5)));
}

} // namespace
} // namespace inkaroo
