/*
 * Pins down who keeps what alive in the engine. A handle cancels its task or removes its node when
 * it is dropped, a detached task lives as long as its scope, and a plain Ref only watches. Several
 * tests let a callback destroy the very thing that is calling it, which has to work in the middle
 * of a frame. The log tells which callbacks ran, and the census whether anything was left behind.
 */
#include "engine/engine_fixture.h"
#include "engine/roster.h"
#include "engine/sprite.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifetimes = EngineFixture;

TEST_F(Lifetimes, DroppingOrReplacingAHandleCancelsItsTask) {
    { const Timer dropped = scope.after(10ms, note("dropped")); }
    Timer timer = scope.after(10ms, note("replaced"));
    // Assigning cancels the timer held before, so "replaced" is never written.
    timer = scope.after(10ms, note("kept"));
    scope.after(10ms, note("detached")).detach();
    EXPECT_TRUE(timer);
    run(5);
    EXPECT_THAT(log, ElementsAre("kept", "detached"));
    EXPECT_FALSE(timer);
}

TEST_F(Lifetimes, NothingOutlivesItsScope) {
    const auto box = square(stage);
    // The signal and the guarded callback are declared outside the inner scope, so both can still
    // be used after it has ended.
    Signal<> news;
    Callback guarded;
    const Census before = engine.census();
    {
        Scope level{engine};
        level.after(20ms, note("timer")).detach();
        level.eachFrame(note("handler")).detach();
        level.tween(box, {.x = 50}, {20ms}, note("tween")).detach();
        level.listen(news, note("signal")).detach();
        level.onTouch(box, [](const Touch&) { return true; }).detach();
        guarded = level.guard(note("guarded"));
    }
    news.emit();
    // Calling it is still allowed once the scope is gone; it just does nothing.
    guarded();
    EXPECT_EQ(engine.census(), before);
    run(5);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(box->x, 0);
}

TEST_F(Lifetimes, ATaskMayCancelItselfAndThoseAfterIt) {
    Subscription first, second;
    // Sixty-four letters are too many for a string's usual inner buffer. The word is read after
    // the handler has cancelled itself, so its captures must stay alive until it returns.
    first = scope.eachFrame([&, word = std::string(64, 'x')] {
        first = {};
        second = {};
        log.push_back(word);
    });
    second = scope.eachFrame(note("second"));
    run(3);
    EXPECT_THAT(log, ElementsAre(std::string(64, 'x')));
}

TEST_F(Lifetimes, ASignalMayBeDestroyedByItsOwnHandler) {
    auto news = std::make_unique<Signal<>>();
    const auto first = news->connect([&] { news.reset(); });
    const auto second = news->connect(note("second"));
    // The first handler destroys the signal, yet the round under way still reaches the second.
    news->emit();
    EXPECT_THAT(log, ElementsAre("second"));
    EXPECT_FALSE(second);
}

TEST_F(Lifetimes, ATweenDiesWithItsTarget) {
    auto group = stage->make<Group>();
    const Ref<Group> child = group->add<Group>();
    const Tween tween = scope.tween(child, {.x = 60}, {1000ms}, note("done"));
    run(10);
    group = {};
    run(100);
    EXPECT_FALSE(child);
    EXPECT_FALSE(tween);
    // Ten of sixty frames moved the child to 10. Its last state can still be read through the Ref,
    // whereas the emptied owning handle below throws.
    EXPECT_DOUBLE_EQ(child->x, 10);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THROW(group->remove(), std::logic_error);
}

TEST_F(Lifetimes, AnOwnedChildSurvivesTheGroupItVisits) {
    const auto hero = square(stage);
    auto cannon = stage->make<Group>();
    // The group only hosts the hero, whose owner is still the handle above. When the group goes,
    // the hero is left without a parent and so is not shown.
    cannon->insert(hero);
    cannon = {};
    run(1);
    EXPECT_TRUE(hero);
    EXPECT_FALSE(hero->shown());
    stage->insert(hero);
    EXPECT_TRUE(hero->shown());
}

TEST_F(Lifetimes, ANodeMayBeRemovedByItsOwnTouchTweenOrAnimation) {
    const Census before = engine.census();
    auto button = square(stage);
    auto faded = square(stage, {500, 500});
    auto set = std::make_shared<SpriteSet>();
    set->addFrames(engine.pictures, {.file = "sheet.png", .frames = {{0, 0, 9, 9}}});
    set->sequences = {{.name = "once", .duration = 20ms, .loops = 1}};
    auto sprite = stage->make<Sprite>(set);

    // The assignment yields the emptied handle, which converts to false, so the touch is not
    // taken.
    scope.onTouch(button, [&](const Touch&) { return static_cast<bool>(button = {}); }).detach();
    scope.tween(faded, {.alpha = 0}, {20ms}, [&] { faded = {}; }).detach();
    scope.listen(sprite->events, [&](SpriteEvent) { sprite = {}; }).detach();
    sprite->play("once");
    engine.touch({TouchPhase::ended, {}});
    run(3);
    EXPECT_EQ(engine.census(), before);
}

struct Fish {
    Fish(Engine& engine, Callback onFree)
        : scope(engine), image(engine.stage()->make<Group>()), freed(std::move(onFree)) {}
    // The body runs before the members are destroyed, so "freed" is logged while the scope and the
    // image still exist.
    ~Fish() { freed(); }

    Scope scope;
    Owned<Group> image;
    Callback freed;
};

TEST_F(Lifetimes, AnItemThatRemovesItselfStopsAtOnceAndIsFreedAfterTheFrame) {
    Roster<Fish> school{engine};
    Fish& fish = school.add(engine, note("freed"));
    const auto leave = [&] {
        school.remove(fish);
        // The fish is used after its removal on purpose: it must stay valid until the frame is
        // over.
        fish.image->x = 1;
    };
    fish.scope.eachFrame(leave).detach();
    fish.scope.eachFrame(note("its next handler")).detach();
    scope.eachFrameLate(note("end of frame")).detach();
    run(1);
    EXPECT_THAT(log, ElementsAre("end of frame", "freed"));
    EXPECT_THAT(stage->children(), IsEmpty());
}

} // namespace
} // namespace inkaroo
