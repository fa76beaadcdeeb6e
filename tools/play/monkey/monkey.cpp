/*
 * Turns random draws into taps, drags, keys and interruptions, one act at a time. An act counts
 * down the mood, notes the place, may hand a level it has just entered to autoplay, makes one move
 * and then pauses; the pause may strike once more if the screen changes. The mood sets how often a
 * move aims at a goal, while `place` and `favourite` carry the aim from one act to the next.
 */
#include "monkey/monkey.h"

#include "autoplay/attempt.h"
#include "monkey/places.h"
#include "monkey/targets.h"
#include "solver/solutions.h"

#include <algorithm>

namespace inkaroo::monkey {
namespace {

constexpr int second = framesPerSecond;

Vec2 onScreen(Vec2 point) {
    return {std::clamp(point.x, 0.0, contentSize.x), std::clamp(point.y, 0.0, contentSize.y)};
}

} // namespace

void Monkey::act() {
    // `actsLeft` starts at 0, so the first act draws a mood. A draw of 3 lasts three acts,
    // counting the one that drew it.
    if (--actsLeft <= 0) changeMood();
    const std::string_view before = std::exchange(place, placeOf(driver));
    if (place != before) {
        favourite = random.fraction();
        if ((place == "level" || place == "boss level") && random.oneIn(2)) playWell();
    }

    // Outside a purposeful mood one in three of the remaining acts still aims. When wild, that
    // makes 1/6 interruptions, 5/18 goals and 5/9 fidgets.
    if (random.oneIn(mood == Mood::wild ? 6 : 30))
        interrupt();
    else if (mood == Mood::purposeful || random.oneIn(3))
        pursueGoal();
    else
        fidget();
    pause();
}

void Monkey::changeMood() {
    // A repeated entry is a weight: purposeful comes up three times in five.
    mood = random.pick({Mood::purposeful, Mood::purposeful, Mood::purposeful, Mood::curious, Mood::wild});
    actsLeft = random.integer(3, 25);
    favourite = random.fraction();
}

// Luck alone wins few levels. The last way to the chest is left to it.
void Monkey::playWell() {
    Game& game = driver.game();
    if (place == "boss level")
        autoplay::fightBoss(driver);
    else
        autoplay::followPlan(driver, solver::solutionOf(game.database.campaign(), game.result_vars.currentLevel));
    // `actsLeft` runs on from before, so this purposeful spell may be a short one.
    mood = Mood::purposeful;
}

void Monkey::pursueGoal() {
    const std::vector<Vec2> points = goals(driver);
    if (points.empty()) return fidget();
    // A fraction fits a list of any length, where an index could run past the end: 0.5 picks index
    // 2 of four points and index 1 of two. It has to stay below 1.
    const Vec2 goal = points[static_cast<std::size_t>(favourite * static_cast<double>(points.size()))];
    driver.tap(onScreen(goal));
    // It sticks to one that is still out of view.
    if (contentArea.contains(goal) && random.oneIn(2)) favourite = random.fraction();
}

void Monkey::fidget() {
    gesture(somewhere());
}

void Monkey::gesture(Vec2 at) {
    if (random.oneIn(5)) return drag(at);
    driver.tap(at);
    if (random.oneIn(3)) {
        driver.wait(random.pick({0, 1, 2, 10}));
        driver.tap(at);
    }
}

// Anything may happen while the finger is down.
void Monkey::drag(Vec2 from) {
    // One drag in four stays where it began, which makes it a long press.
    const Vec2 to = random.oneIn(4) ? from : somewhere();
    const int steps = random.integer(1, 8);
    driver.touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        driver.wait(random.pick({0, 1, 1, 2, 20}));
        if (random.oneIn(20)) interrupt();
        // The last step lands exactly on `to`: four steps from x 100 to 300 pass 150, 200, 250 and
        // 300.
        driver.touch(TouchPhase::moved, from + (to - from) * step / steps);
    }
    driver.touch(random.oneIn(8) ? TouchPhase::cancelled : TouchPhase::ended, to);
}

void Monkey::interrupt() {
    if (!random.oneIn(3)) return driver.press(random.pick({Key::back, Key::menu}));
    driver.send(AppEvent::suspend);
    driver.wait();
    driver.send(AppEvent::resume);
}

void Monkey::pause() {
    const int longest = mood == Mood::wild ? 6 : second;
    // Drawn once for the whole pause. Without an ambush `changed` stays false, so the waits below
    // ignore the screen and no strike follows.
    const bool ambush = random.oneIn(3);
    const std::string_view before = placeOf(driver);
    const auto changed = [&] { return ambush && placeOf(driver) != before; };
    const auto resting = [&] { return driver.game().inko.mode() != HeroMode::moving; };

    driver.waitUntil(changed, random.integer(0, longest));
    if (mood == Mood::purposeful) driver.waitUntil([&] { return changed() || resting(); }, 4 * second);
    if (random.oneIn(100)) driver.waitUntil(changed, 12 * second);
    if (!changed()) return;
    driver.wait(random.integer(0, 3));
    // These don't pause in turn, so an act holds at most one ambush.
    if (random.oneIn(3))
        interrupt();
    else
        fidget();
}

Vec2 Monkey::pointIn(const Rect& area) {
    return onScreen({random.between(area.x, area.right()), random.between(area.y, area.bottom())});
}

Vec2 Monkey::somewhere() {
    if (random.oneIn(5)) return pointIn(contentArea);
    std::vector<Rect> areas = controls(driver.game());
    // Scene entries join the controls rather than replace them, and the pick is then even among
    // the rectangles, whatever their size.
    if (areas.empty() || random.oneIn(3))
        for (const SceneEntry& entry : driver.scene()) areas.push_back(entry.bounds);
    return pointIn(areas.empty() ? contentArea : random.pick(areas));
}

} // namespace inkaroo::monkey
