/*
 * Replays a solver plan: a step with a tap is a swim to that point, one without is a cannon shot
 * timed by the cannon's aim. After each step it waits for the hero's next turn and empties any gun
 * he holds.
 */
#include "autoplay/attempt.h"

#include <algorithm>

namespace inkaroo::autoplay {
namespace {

constexpr int patience = 1200;
constexpr Vec2 middleOfScreen{320, 480};
constexpr double safeFromRobots = 130;
// An empty gun is thrown away a moment after its last shot.
constexpr int framesToDropGun = 15;

bool isTime(Game& game, const solver::Step& step) {
    return game.result_vars.getTime() >= step.frame.value_or(0);
}

// The nearest point is clamped to the leg: for (0,0) to (100,0), the point (130,40) projects to
// 1.3, becomes 1, and is 50 away. The 1.0 avoids dividing by zero on a leg of no length.
double distanceToLeg(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 leg = to - from;
    const Vec2 offset = point - from;
    const double along = (offset.x * leg.x + offset.y * leg.y) / std::max(1.0, leg.x * leg.x + leg.y * leg.y);
    return getDist(offset - leg * std::clamp(along, 0.0, 1.0));
}

void swim(Driver& driver, const solver::Step& step) {
    Game& game = driver.game();
    const auto isInTheWay = [&](const auto& robot) {
        return distanceToLeg(robot->image->position(), game.inko.image->position(), *step.tap) < safeFromRobots;
    };
    // When the wait times out, the tap is made all the same.
    driver.waitUntil(
        [&] { return isTime(game, step) && std::ranges::none_of(game.level_objects.fish_robot.itemList, isInTheWay); });
    driver.tap(*step.tap);
}

void fire(Driver& driver, const solver::Step& step) {
    Game& game = driver.game();
    std::optional<solver::Aim> before;
    int held = 0;
    for (int frame = 0; frame < patience && isPlaying(game); ++frame, driver.wait()) {
        const CannonItem* cannon = holderOf(game);
        if (!cannon) continue;
        const solver::Aim now{cannon->image->x, cannon->image->rotation};
        // The first frame in the cannon only records the aim, since isDue compares two.
        if (before) ++held;
        if (before && isTime(game, step) && step.isDue(held, *before, now)) {
            driver.tap(middleOfScreen);
            return;
        }
        before = now;
    }
}

} // namespace

void followPlan(Driver& driver, const solver::Plan& plan) {
    Game& game = driver.game();
    for (const solver::Step& step : plan) {
        if (!isPlaying(game)) return;
        if (step.tap)
            swim(driver, step);
        else
            fire(driver, step);
        // Lets the tap take effect; the hero's old resting mode could end awaitTurn at once.
        driver.wait();
        awaitTurn(driver);
        if (game.inko.heldGun()) {
            emptyGun(driver);
            driver.wait(framesToDropGun);
        }
    }
}

} // namespace inkaroo::autoplay
