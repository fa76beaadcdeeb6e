/*
 * Checks which handlers hear a touch and in which order. Every handler logs its name and returns
 * whether it takes the touch, so the list from heard is the exact path travelled. The screen's
 * handler takes nothing and comes last, which makes "screen" alone mean that no node was hit.
 */
#include "engine/engine_fixture.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;

class Touches : public EngineFixture {
protected:
    Touches() { scope.onScreenTouch(answer("screen", false)).detach(); }

    TouchHandler answer(const std::string& name, bool takes) {
        return [write = note(name), takes](const Touch&) {
            write();
            return takes;
        };
    }
    void listen(const Ref<Node>& node, const std::string& name, bool takes = false) {
        scope.onTouch(node, answer(name, takes)).detach();
    }
    std::vector<std::string> heard(Vec2 at, TouchPhase phase = TouchPhase::ended) {
        engine.touch({phase, at});
        // Hands over the log and empties it, so each call reports its own touch only.
        return std::exchange(log, {});
    }
};

TEST_F(Touches, GoToTheTopmostThenItsParentsThenDownwardUntilTaken) {
    const auto floor = square(stage);
    const auto group = stage->make<Group>();
    const auto lower = square(group);
    const auto upper = square(group);
    listen(floor, "floor");
    listen(group, "group");
    listen(lower, "lower");
    listen(upper, "upper");
    // The group is heard once, after its upper child, and not again after the lower one.
    EXPECT_THAT(heard({}), ElementsAre("upper", "group", "lower", "floor", "screen"));

    lower->toFront();
    listen(group, "taker", true);
    // The taker ends the path, so upper, floor and screen hear nothing.
    EXPECT_THAT(heard({}), ElementsAre("lower", "group", "taker"));
    EXPECT_THAT(heard({51, 0}), ElementsAre("screen"));
}

TEST_F(Touches, MissWhatIsHiddenClearFlatOrMaskedOff) {
    const auto group = stage->make<Group>();
    const auto box = square(group);
    listen(box, "box", true);
    for (const Pose& pose : {Pose{.alpha = 0}, Pose{.xScale = 0, .alpha = 1}}) {
        pose.applyTo(*group);
        EXPECT_THAT(heard({}), ElementsAre("screen"));
    }
    Pose{.scale = 1, .alpha = 0}.applyTo(*group);
    group->touchableWhenClear = true;
    EXPECT_THAT(heard({}), ElementsAre("box"));

    group->setMask("window.png", {60, 0});
    EXPECT_THAT(heard({}), ElementsAre("screen"));
    // The mask is 100 wide around x = 60 and so lets through 10 to 110: a touch at 20 passes, one
    // at 0 does not.
    EXPECT_THAT(heard({20, 0}), ElementsAre("box"));
    group->visible = false;
    EXPECT_THAT(heard({20, 0}), ElementsAre("screen"));
}

TEST_F(Touches, FollowPivotRotationAndScale) {
    const auto group = stage->make<Group>(Vec2{300, 300});
    group->rotation = 90;
    const auto arm = square(group);
    arm->setAnchor(anchor::left);
    arm->setScale(2, 0.2);
    listen(arm, "arm", true);
    // The arm is 200 long and 20 thick and, after the quarter turn, hangs from (300, 300) down to
    // (300, 500).
    EXPECT_THAT(heard({305, 495}), ElementsAre("arm"));
    EXPECT_THAT(heard({315, 400}), ElementsAre("screen"));
    EXPECT_THAT(heard({300, 295}), ElementsAre("screen"));
    // Local points count from the square's centre, so 50 is the far edge: 100 from the pivot,
    // doubled to 200.
    EXPECT_NEAR(arm->localToContent({50, 0}).y, 500, 1e-9);
}

TEST_F(Touches, StayWithTheirCaptorUntilTheFingerLifts) {
    const auto box = square(stage);
    listen(box, "box");
    heard({}, TouchPhase::began);
    engine.captureTouch(box);
    EXPECT_THAT(heard({400, 400}, TouchPhase::moved), ElementsAre("box"));
    // The lifted finger is still reported to the captor, and only then does the capture end.
    EXPECT_THAT(heard({400, 400}), ElementsAre("box"));
    EXPECT_THAT(heard({400, 400}), ElementsAre("screen"));
}

} // namespace
} // namespace inkaroo
