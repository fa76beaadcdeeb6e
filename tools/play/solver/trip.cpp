/*
 * Plays one touch out frame by frame. swimTo and fire set a heading, then run ticks the model,
 * moves the hero and makes the collision pass for as long as the stage is swimming. With a target
 * it is a swim to that point; without one it is a flight, which goes on until something or the
 * screen's border stops it.
 */
#include "solver/trip.h"

#include "solver/shapes.h"

#include <algorithm>

namespace inkaroo::solver {
namespace {

Vec2 keptOnScreen(Vec2 point) {
    return {std::clamp(point.x, 35.0, 605.0), std::clamp(point.y, 35.0, 925.0)};
}

} // namespace

void Trip::swimTo(Vec2 tap) {
    const Vec2 inside = keptOnScreen(tap);
    target = {std::floor(inside.x + 0.5), std::floor(inside.y + 0.5)};
    const Vec2 way = *target - state.hero;
    // At 14 a frame, a way of 100 makes 7.14 steps: seven full ones cover 98, and the eighth frame
    // puts the hero exactly on the target.
    stepsLeft = getDist(way) / heroSpeed;
    head(getVectorRot(way));
    run();
}

void Trip::fire() {
    launch();
    run();
}

void Trip::run() {
    while (state.stage == Stage::swimming) {
        if (trail) trail->push_back(state.hero);
        model.tick(state);
        advance();
        if (state.stage == Stage::swimming) checkCollisions();
    }
    if (trail) trail->push_back(state.hero);
    if (state.stage == Stage::resting) rest();
}

void Trip::advance() {
    const Vec2 ahead = state.hero + heading * heroSpeed;
    if (!target) {
        state.hero = keptOnScreen(ahead);
        if (state.hero != ahead) halt();
    } else if (stepsLeft > 1) {
        stepsLeft -= 1;
        state.hero = ahead;
    } else {
        state.hero = *target;
        halt();
        if (state.stage == Stage::lost) return;
        // One more pass on the very spot, which may start something new.
        state.stage = Stage::swimming;
        checkCollisions();
        // A jellyfish met in that pass has cleared the target, and the flight it started must go
        // on.
        if (state.stage == Stage::swimming && target) state.stage = Stage::resting;
    }
}

// It goes by the angle, as the game does: a bounce can land exactly on the border, where the last bit decides.
void Trip::head(double angle) {
    rotation = angle;
    heading = polar(angle);
    state.stage = Stage::swimming;
    const auto isNearLeg = [&](Vec2 item, double slack) {
        const Vec2 offset = item - state.hero;
        return std::abs(offset.x * heading.y - offset.y * heading.x) <= slack + heroHalfW + 1;
    };

    // The collision pass uses one fish's radius for all, so the widest is taken here lest a fish
    // be left out.
    double widest = 0;
    for (const FishEntry& fish : level.fish) widest = std::max(widest, radiusOf(fish));
    nearFish = 0;
    forEachIn(state.fish, [&](int i) {
        const FishEntry& fish = level.fish[i];
        if (isNearLeg(fish.at, widest + (fish.bob ? fish.bob->radius : 0))) nearFish |= bit(i);
    });

    nearCannons = 0;
    for (std::size_t i = 0; i < level.cannon.size(); ++i)
        if (level.cannon[i].patrol || isNearLeg(level.cannon[i].at, cannonRadius)) nearCannons |= bit(i);
}

void Trip::launch() {
    CannonState& cannon = state.cannons[state.attachedTo];
    --cannon.shots;
    state.hero = {cannon.aim.x, level.cannon[state.attachedTo].at.y};
    target.reset();
    head(cannon.aim.angle);
}

void Trip::halt() {
    state.attachedTo = State::noCannon;
    state.dazed = 0;
    state.stage = state.moves > 0 ? Stage::resting : Stage::lost;
}

// A blaster fires at once, so the stage is swimming again on return and the flight goes on; other
// cannons leave the hero loaded. Each catch also gives back the full number of bounces.
void Trip::enterCannon(int index) {
    state.stage = Stage::loaded;
    state.attachedTo = index;
    state.dazed = 0;
    state.hero = {state.cannons[index].aim.x, level.cannon[index].at.y};
    ++state.cannons[index].rides;
    bounces = 0;
    if (level.cannon[index].type == CannonType::blaster) launch();
}

} // namespace inkaroo::solver
