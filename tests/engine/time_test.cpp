/*
 * Checks everything that depends on the engine's clock: the order of work within a frame, timers,
 * tweens and sprite animation. The last two tests need no engine and look at the easing curves and
 * the random numbers. One frame is a sixtieth of a second, so 100 ms are 6 frames and 1000 ms are
 * 60.
 */
#include "engine/engine_fixture.h"
#include "engine/sprite.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;

class Time : public EngineFixture {
protected:
    Owned<Sprite> makeSprite(int loops) {
        auto set = std::make_shared<SpriteSet>();
        // The sequence below takes three entries of this list from the second on, which are the
        // sheet's frames 4, 3 and 2. Six frames of time give each of them two.
        set->addFrames(engine.pictures, {.file = "sheet.png", .frames = std::vector<Rect>(4)}, {1, 4, 3, 2});
        set->sequences = {{.name = "walk", .first = 2, .count = 3, .duration = Ms{6 * 16.67}, .loops = loops}};
        return stage->make<Sprite>(set);
    }
};

TEST_F(Time, AFrameRunsItsPhasesInOrderAndNewHandlersWaitForTheNext) {
    const auto sprite = makeSprite(1);
    sprite->play("walk");
    // Brings the sprite to one frame before its end, so that its event falls into the first of the
    // frames logged below.
    run(5);
    scope.eachFrameLate(note("late")).detach();
    scope.eachFrame(note("first")).detach();
    scope.eachFrame(note("second")).detach();
    scope.listen(sprite->events, [&](SpriteEvent) { log.emplace_back("sprite"); }).detach();
    scope.tween(sprite, {.x = 1}, {1ms}, note("tween")).detach();
    scope.after(1ms, note("timer")).detach();
    // Timers come before the frame handlers, yet a handler added by a timer still waits for the
    // next frame.
    scope.after(1ms, [&] { scope.eachFrame(note("new")).detach(); }).detach();
    run(2);
    EXPECT_THAT(log,
                ElementsAre("timer", "tween", "sprite", "first", "second", "late", "first", "second", "new", "late"));
}

TEST_F(Time, TimersFireOnTheNearestFrame) {
    std::vector<FrameNumber> frames;
    const auto mark = [&] { frames.push_back(engine.frame()); };
    for (const Ms delay : {0ms, 17ms, 1200ms}) scope.after(delay, mark).detach();
    scope.every(100ms, mark, 3).detach();
    run(200);
    // A delay of 0 waits for the next frame, and 17 ms, slightly more than one frame, is rounded
    // down to it. The repeating timer gives 6, 12 and 18 and stops after its three calls.
    EXPECT_THAT(frames, ElementsAre(1, 1, 6, 12, 18, 72));
}

TEST_F(Time, ATweenReadsItsStartWhenItsDelayEnds) {
    const auto box = square(stage);
    const Tween tween = scope.tween(box, {.x = 200, .scale = 3}, {1000ms, Ease::linear, 500ms}, note("done"));
    run(20);
    // The box is moved during the delay of 30 frames, so the tween has to start from 100 and not
    // from 0.
    box->x = 100;
    run(40);
    // At frame 60 the tween is half done: x is halfway from 100 to 200 and the scale halfway from
    // 1 to 3. It ends at frame 90.
    EXPECT_DOUBLE_EQ(box->x, 150);
    EXPECT_DOUBLE_EQ(box->yScale, 2);
    run(29);
    EXPECT_TRUE(tween);
    run(1);
    EXPECT_EQ(box->x, 200);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Time, TweensAlsoRunFromGivenValuesAndOnPlainNumbers) {
    const auto box = square(stage, {10, 20});
    double score = 100;
    scope.tweenFrom(box, {.y = -80, .alpha = 0}, {100ms}).detach();
    scope.tweenValue(score, 200, {100ms}).detach();
    // The given values apply at once, before any frame has run, while the box's own values become
    // the goal.
    EXPECT_EQ(box->position(), (Vec2{10, -80}));
    run(3);
    EXPECT_DOUBLE_EQ(box->alpha, 0.5);
    EXPECT_DOUBLE_EQ(score, 150);
    run(3);
    EXPECT_EQ(box->position(), (Vec2{10, 20}));
}

TEST_F(Time, ASpriteShowsEachFrameForItsShareThenLoopsOrEnds) {
    const auto sprite = makeSprite(2);
    std::string shown;
    scope.listen(sprite->events, [&](SpriteEvent event) { shown += event == SpriteEvent::end ? "E" : "L"; }).detach();
    sprite->play("walk");
    // Each round notes the sheet frame and then steps, so an event's letter lands between the
    // frames before and after it. Two loops of six take twelve rounds; the last two show that the
    // sprite rests on its final picture.
    for (int frame = 0; frame < 14; ++frame, run(1)) shown += std::to_string(sprite->sheetFrame());
    EXPECT_EQ(shown, "443322L443322E22");
    EXPECT_FALSE(sprite->playing());

    sprite->setFrame(2);
    sprite->play();
    run(2);
    // This counts places within the sequence, not sheet frames. From the second place, two frames
    // of time lead to the third.
    EXPECT_EQ(sprite->frame(), 3);
    // A name that is in no sequence throws.
    EXPECT_THROW(sprite->prepare("fly"), std::logic_error);
}

TEST(Easing, EachCurveHasTheShapeOfItsName) {
    struct Shape {
        Ease curve;
        bool slowStart, dipsBelow, overshoots, turnsBack;
    };
    using enum Ease;
    // Flags left out of a row are false, so {outQuad} claims none of the four.
    for (const Shape& shape : std::initializer_list<Shape>{{inQuad, true},
                                                           {outQuad},
                                                           {inOutQuad, true},
                                                           {easeIn, true},
                                                           {easeOut},
                                                           {easeInOut, true},
                                                           {easeInExpo, true},
                                                           {easeOutExpo},
                                                           {easeInBack, true, true, false, true},
                                                           {easeOutBack, false, false, true, true},
                                                           {easeOutBackHalf, false, false, true, true},
                                                           {easeInBounce, true, false, false, true},
                                                           {easeOutBounce, false, false, false, true},
                                                           {easeInElastic, true, true, false, true},
                                                           {easeOutElastic, false, false, true, true},
                                                           {easeInOutElastic, true, true, true, true},
                                                           {easeInElasticTweeked, true, true, false, true},
                                                           {easeOutElasticTweeked, false, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(shape.curve));
        std::vector<double> values;
        for (int step = 0; step <= 1000; ++step) values.push_back(ease(shape.curve, step / 1000.0));
        // A steady curve would be at 0.25 after a quarter of the time, so a lower value means a
        // slow start.
        EXPECT_EQ(values[250] < 0.25, shape.slowStart);
        // The margin of a hundredth keeps rounding errors at the ends from counting as a dip or an
        // overshoot.
        EXPECT_EQ(std::ranges::min(values) < -0.01, shape.dipsBelow);
        EXPECT_EQ(std::ranges::max(values) > 1.01, shape.overshoots);
        EXPECT_EQ(!std::ranges::is_sorted(values), shape.turnsBack);
        const auto jumps = [](double a, double b) { return std::abs(a - b) > 0.03; };
        // Finding no such pair means that no curve moves more than 0.03 within a thousandth of its
        // time, so none has a break in it.
        EXPECT_EQ(std::ranges::adjacent_find(values, jumps), values.end());
    }
}

TEST(Chance, ASeedGivesTheSameNumbersEverywhereAndBothEndsComeUp) {
    // An exact value is compared, so any change to how the bits are made from the seed shows up
    // here.
    EXPECT_EQ(Random{0}.bits(), 0xe220a8397b1dcdafU);
    Random random{7};
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) ++counts[random.integer(-1, 1)];
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    // Each of the three values is due about 1000 times. The map is sorted by key, and a number
    // outside -1 to 1 would add an entry and fail the match.
    EXPECT_THAT(counts, ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
}

} // namespace
} // namespace inkaroo
