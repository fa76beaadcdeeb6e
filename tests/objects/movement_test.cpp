/*
 * Steps the arc, the homing flight and the drift by hand on an empty group and compares where it
 * goes. The launched game merely provides the stage; no frames run, so one step() call stands for
 * one frame.
 */
#include "objects/drift.h"
#include "objects/movement_methods.h"
#include "support/game_fixture.h"

namespace inkaroo {
namespace {

class Movement : public GameFixture {
protected:
    void SetUp() override {
        launch();
        image = game().engine.stage()->add<Group>();
    }

    Ref<Group> image;
};

TEST_F(Movement, AnArcRisesWithItsLengthAndLandsAtItsOwnSize) {
    // The frame counts fit 15 per frame, rounded up: 1000 / 15 gives 67 and 100 / 15 gives 7. A
    // flight of no length still takes one step.
    const struct {
        double distance;
        int frames;
        double height;
    } cases[] = {{1000, 67, 350}, {100, 7, 70}, {0, 1, 0}};

    for (const auto& [distance, frames, height] : cases) {
        SCOPED_TRACE(distance);
        image->setPosition({});
        image->setScale(-1.5, 1.5);
        ArcFlight flight{*image, {distance, 0}, 5};
        // Starts at 1 because the step that lands returns true and ends the loop uncounted.
        int flown = 1;
        double top = 0;
        for (; !flight.step(*image); ++flown) {
            top = std::max(top, -image->y);
            EXPECT_DOUBLE_EQ(image->xScale, -image->yScale);
        }
        EXPECT_EQ(flown, frames);
        EXPECT_NEAR(top, height, 2);
        EXPECT_EQ(image->position(), (Vec2{distance, 0}));
        EXPECT_EQ(image->xScale, -1.5);
    }
}

TEST_F(Movement, AHomingFlightDriftsAwayBeforeItCurvesIn) {
    const Vec2 chest{900, 0};
    HomingFlight flight{{-10, 0}, 0.03};
    flight.step(*image, chest);
    EXPECT_LT(image->x, 0);

    // The loop gives up after 200 frames; a flight that never arrived then fails the distance
    // check below.
    for (int frame = 0; frame < 200 && !flight.step(*image, chest); ++frame) {
    }
    EXPECT_NEAR(flight.speed().x, 23, 1e-9);
    EXPECT_LE(getDist(chest - image->position()), 23);
}

TEST_F(Movement, ADriftEasesIntoANewCourseWithoutAJerk) {
    Drift drift{5};
    // With true the drift runs at its full 5 from the first step. The later targets leave it out
    // and are eased into.
    drift.setTarget({}, {1000, 0}, true);
    drift.step(*image);
    EXPECT_EQ(image->position(), (Vec2{5, 0}));

    // The second target comes in the middle of the turn toward the first.
    drift.setTarget(image->position(), {0, 600});
    Vec2 lastStep{5, 0};
    int frames = 0;
    for (; !drift.cruising(); ++frames) {
        if (frames == 15) drift.setTarget(image->position(), {-400, 0});
        const Vec2 before = image->position();
        drift.step(*image);
        const Vec2 step = image->position() - before;
        // Compares this step with the one before. Swinging from 5 to the right straight to 5 to
        // the left would differ by 10.
        EXPECT_LT(getDist(step - std::exchange(lastStep, step)), 0.4);
    }
    // A new target restarts the turn: 15 frames toward the second, then the full 34 toward the
    // third.
    EXPECT_EQ(frames, 15 + 34);

    for (int frame = 0; frame < 200 && !drift.arrived(*image); ++frame) drift.step(*image);
    EXPECT_LT(getDist(image->position() - Vec2{-400, 0}), 20);
}

} // namespace
} // namespace inkaroo
