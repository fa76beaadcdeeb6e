/*
 * Covers the effects that scenes share, from sunbeams and bubbles to the cursor and the diver. The
 * tests call an effect on the loaded game, run a number of frames and read the outcome from the
 * images shown, the sounds and events the phone recorded, or a census of the engine. Comparing a
 * census from before with one from after shows whether an effect gave back what it took.
 */
#include "effects/water_wobble.h"
#include "support/loaded_game.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Effects : public LoadedGame {
protected:
    // Bubbles and sparks are drawn from this one sheet, so the count takes them together.
    std::vector<const Image*> particles() const { return shown("particle_spritesheet"); }

    BackgroundFx& fx = game.background_fx;
};

TEST_F(Effects, TheAmbienceSuitsTheBackgroundAndLeavesNothingRunning) {
    const Census before = game.engine.census();
    fx.startBackgroundFX("background03.png", ReflectionEdge::none);
    ASSERT_THAT(shown("beam"), SizeIs(5));
    EXPECT_EQ(shown("beam")[0]->rotation, -28);
    EXPECT_THAT(shown("reflection"), IsEmpty());

    // The second start comes without a stop between. The single stop below must still bring the
    // census back, so starting has to clear away the previous ambience.
    fx.startBackgroundFX("background10.png", ReflectionEdge::bottom);
    run(900);
    EXPECT_EQ(shown("beam").at(0)->rotation, 0);
    const Image& reflection = *shown("reflection").at(0);
    EXPECT_EQ(reflection.tint, (Colour{178, 75, 39}));
    EXPECT_NEAR(reflection.contentBounds().y, 965 - 384, 1e-6);
    EXPECT_NEAR(reflection.contentBounds().width, 640, 1e-6);

    // A fade that is cut short must not go on into the next level.
    fx.setRefelectionColor(ReflectionEdge::top, {}, 1);
    // No frame has run since the one-second fade began, so the stop meets it at its very start.
    fx.stopBackgroundFX();
    EXPECT_THAT(shown("beam"), IsEmpty());
    EXPECT_EQ(game.engine.census(), before);
}

TEST_F(Effects, TheStrobeFlashesOnItsFifthFrameAndThenEveryFourteenth) {
    fx.startBackgroundFX("background01.png", ReflectionEdge::top);
    const FrameNumber start = game.engine.frame();
    std::vector<FrameNumber> flashes;
    // Frames are noted relative to the start: 5, then 5 + 14 = 19, then 19 + 14 = 33.
    scope.listen(fx.sunbeams.flashed, [&] { flashes.push_back(game.engine.frame() - start); }).detach();
    fx.startSunbeamsStrobo();
    run(33);
    EXPECT_THAT(particles(), testing::Not(IsEmpty()));
    fx.stopSunbeamsStrobo();
    // If the strobe went on, flashes at 47 and 61 would fall within these thirty frames and
    // lengthen the list.
    run(30);
    EXPECT_THAT(flashes, ElementsAre(5, 19, 33));
    EXPECT_EQ(shown("beam").at(0)->rotation, -28);
}

TEST_F(Effects, FishBurpUntilThereAreNoneLeft) {
    const auto fish = game.holders.inkoHolder->make<Group>(Vec2{300, 400});
    fish->xScale = -fishScale;
    std::vector<Ref<Node>> school{fish};
    // The school is captured by reference, so clearing it or adding to it below changes what the
    // burps find.
    fx.burb.liveFish = [&] { return school; };
    fx.burb.start();
    // Steps until a burp is on the screen. The answer is true only if frames are left over, so
    // with 610 the burp has to show after 609 at the latest.
    const auto burpsWithin = [this](int frames) {
        for (; frames > 0 && shown("toxicburb").empty(); --frames) run(1);
        return frames > 0;
    };

    for (int burp = 0; burp < 2; ++burp) {
        ASSERT_TRUE(burpsWithin(610));
        EXPECT_GT(shown("toxicburb")[0]->contentBounds().centre().x, 340);
        // The old burp must be gone before the next search, which would otherwise end at once on
        // the same image.
        run(90);
    }
    school.clear();
    EXPECT_FALSE(burpsWithin(610));
    // The empty school has ended the burping for good: a fish that comes back does not set it
    // going again.
    school.push_back(fish);
    EXPECT_FALSE(burpsWithin(610));
}

TEST_F(Effects, ASaturatedPoolDropsRequestsAndEveryParticleComesBack) {
    const std::vector<Callback> requests{
        [this] {
            fx.showBreathBubble({300, 900});
        },
        [this] {
            fx.addStandingBubble({300, 900}, game.holders.fxHolder);
        },
        [this] {
            fx.addStandingBubble({300, 900}, game.holders.fxHolder, StandingKind::star);
        },
        [this] {
            fx.showSparks({300, 900}, 3);
        },
        [this] { fx.showZoomBubbles(); },
        [this] { fx.showFullScreenBubbles(); },
    };
    for (const Callback& request : requests) {
        // No frame runs between the requests, so nothing is returned meanwhile. Fifty bursts of
        // three sparks ask for 150 particles and still only 40 show.
        for (int i = 0; i < 50; ++i) request();
        EXPECT_THAT(particles(), SizeIs(40));
        // Every particle must be back before the next kind of request, as a lost one would leave
        // that kind short of 40.
        run(930);
        EXPECT_THAT(particles(), IsEmpty());
    }
}

TEST_F(Effects, ABurstOfSparksEndsAtTheFirstBusyParticle) {
    fx.showSparks({}, 2);
    fx.showBreathBubble({300, 900});
    // Two sparks, one bubble and these 37 use up all 40 particles. After sixty frames the sparks
    // are free again but the bubble, third in line, is still busy.
    fx.showSparks({}, 37);
    run(60);
    // This burst gets the two particles before the bubble and stops there, dropping the other six.
    // The one after it is not held up and gets all eight.
    fx.showSparks({}, 8);
    EXPECT_THAT(particles(), SizeIs(1 + 2));
    fx.showSparks({}, 8);
    EXPECT_THAT(particles(), SizeIs(1 + 2 + 8));
}

TEST_F(Effects, ABreathBubbleFollowsTheCameraMoreTheBiggerItIs) {
    const auto camera = game.holders.uiHolder->make<Group>();
    fx.showBreathBubble({300, 900}, {.scrollSource = camera});
    camera->x = -1000;
    run(1);
    const Image& bubble = *particles().at(0);
    // The shift grows with the bubble's scale: at 0.2 it would be 900 of the camera's 1000, which
    // puts the bubble at -600.
    EXPECT_NEAR(bubble.x, 300 - 1000 * (0.7 + bubble.yScale), 1);
}

TEST_F(Effects, AThirdExplosionIsNeitherSeenNorHeard) {
    enterNewSlot();
    fx.showExplosion({}, ExplosionStyle::shopGame);
    fx.showExplosion({});
    fx.showExplosion({}, ExplosionStyle::acid);
    // An acid explosion that is shown does play a sound, as the end of this test proves, so
    // silence means that the third was refused.
    EXPECT_THAT(phone.played, IsEmpty());
    EXPECT_EQ(shown("explosion").at(0)->contentBounds().width, 8 * 125);
    run(24);
    EXPECT_THAT(shown("explosion"), IsEmpty());
    fx.showExplosion({}, ExplosionStyle::acid);
    EXPECT_THAT(phone.played.at(0).file, testing::StartsWith("acid0"));
}

TEST_F(Effects, TheFireworksPoolGrowsOnceAndIsThenReused) {
    const std::size_t nodes = game.engine.census().nodes;
    for (int burst = 0; burst < 2; ++burst) {
        game.firework.addParticles(50, screenCentre, 60);
        run(9);
        ASSERT_THAT(shown("white_particle"), SizeIs(50));
        for (const Image* spark : shown("white_particle"))
            EXPECT_NEAR(getDist(spark->position() - screenCentre), 45, 15);
        run(10);
        EXPECT_THAT(shown("white_particle"), IsEmpty());
        // The first burst leaves ten nodes more than before, and the second leaves the same
        // number, so it made none of its own.
        EXPECT_EQ(game.engine.census().nodes, nodes + 10);
    }
}

TEST_F(Effects, TheCursorTellsOfEachChangeButHiding) {
    using enum CursorEvent;
    std::vector<CursorEvent> events;
    scope.listen(game.cursor.events, [&](CursorEvent event) { events.push_back(event); }).detach();
    game.cursor.setNewPos({1, 2});
    game.cursor.setNewPos({3, 4});
    game.cursor.fadeOut();
    game.cursor.fadeOut();
    game.cursor.show();
    game.cursor.hide();
    run(10);
    EXPECT_EQ(game.cursor.image->alpha, 0);
    game.cursor.show();
    // In order: the first position gives down, the first fade up, and each show down. Moving while
    // shown, fading twice and hiding add nothing.
    EXPECT_THAT(events, ElementsAre(down, up, down, down));
}

TEST_F(Effects, TheDiverComesRarelyAndSaysHisLinesInTurn) {
    enterNewSlot();
    int knockOuts = 0;
    for (int visit = 0; visit < 6; ++visit) {
        // The count starts again for each visit and rises until the diver shows.
        for (knockOuts = 0; shown("diver").empty(); ++knockOuts) game.toasty.addToastyCount();
        EXPECT_GT(knockOuts, 40);
        run(90);
        EXPECT_THAT(shown("diver"), IsEmpty());
    }
    ASSERT_THAT(phone.played, SizeIs(6));
    // Neighbours differ and every third line is the same, so the visits go round three different
    // lines: the fourth repeats the first.
    for (std::size_t line = 0; line < 3; ++line) {
        EXPECT_NE(phone.played[line].file, phone.played[line + 1].file);
        EXPECT_EQ(phone.played[line].file, phone.played[line + 3].file);
    }
    EXPECT_EQ(std::ranges::count(phone.events, "diver_guy_appears"), 6);
}

TEST_F(Effects, ABobStartsDownwardAndStaysWhereItIsStopped) {
    const auto object = game.holders.fxHolder->make<Group>(Vec2{0, 100});
    Subscription bob = initWaterWobble(scope, object);
    run(150);
    // Assigning an empty subscription ends the bob; ten further frames must leave the object 4
    // below its start, as y grows downward.
    bob = {};
    run(10);
    EXPECT_DOUBLE_EQ(object->y, 104);
}

} // namespace

} // namespace inkaroo
