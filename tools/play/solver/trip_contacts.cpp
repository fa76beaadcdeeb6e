/*
 * Decides what the hero meets at one spot of its way. checkCollisions fixes the probe points, then
 * tries cannons, chest, fish, guns, barriers and jellyfish in that order, each reaction changing
 * the shared state at once. A catch by a cannon ends the pass unless the cannon fires the hero
 * straight on, and a loss skips whatever is left.
 */
#include "solver/trip.h"

#include "solver/shapes.h"

#include <algorithm>

// The collision pass.
namespace inkaroo::solver {
namespace {

constexpr int mostBounces = 20;
// Lying keys and guns ride on the water like this.
constexpr Bob waterWobble{.radius = 4, .rot = 3, .rotspeed = 3};

Vec2 bobbed(Vec2 at, const Bob& bob, int frame) {
    return {at.x, at.y + bob.radius * std::sin((bob.rot + bob.rotspeed * (frame - 1)) * PIrot)};
}

// How far a jellyfish is from its place in each frame after a hit.
std::vector<double> swings(double rot) {
    std::vector<double> offsets{0};
    // Every full turn halves the amplitude and quickens the swing, so 47.88 falls below 0.5 after
    // seven turns and the table ends in 0. From rot 0, the second entry is 47.88 times the sine of
    // 8 degrees, about 6.66.
    for (double amplitude = 47.88, speed = 8; amplitude >= 0.5;) {
        rot += speed;
        if (rot > 360) {
            rot -= 360;
            speed += 4.8;
            amplitude /= 2;
        }
        offsets.push_back(amplitude >= 0.5 ? amplitude * std::sin(rot * PIrot) : 0);
    }
    return offsets;
}

const std::vector<double> swingsRight = swings(0);
const std::vector<double> swingsLeft = swings(180);

double swingOf(Wobble wobble, int frame) {
    const std::vector<double>& offsets = wobble.side > 0 ? swingsRight : swingsLeft;
    const int age = frame - wobble.since;
    return wobble.side != 0 && age < std::ssize(offsets) ? offsets[age] : 0;
}

} // namespace

// Two circles are tested: for a cannon of radius 30, one of 30 about the point 70 ahead and one of
// 42 about the centre.
bool Trip::Probes::reach(Vec2 item, double radius) const {
    return isWithin(item - head, radius) || isWithin(item - centre, radius + heroHalfW);
}

bool Trip::Probes::leadInto(const Rect& box) const {
    return box.contains(head) || box.contains(centre + forward);
}

bool Trip::Probes::touch(const Rect& box) const {
    const Vec2 side{forward.y, -forward.x};
    return leadInto(box) || box.contains(centre + side) || box.contains(centre - side);
}

Mask Trip::armedCannonsWithin(Mask candidates, const auto& isNear) const {
    Mask found = 0;
    forEachIn(candidates, [&](int i) {
        const CannonState& cannon = state.cannons[i];
        // The cannon that the hero has just left still lies within reach and must not catch it
        // again.
        if (i != state.attachedTo && cannon.shots > 0 && isNear(Vec2{cannon.aim.x, level.cannon[i].at.y}))
            found |= bit(i);
    });
    return found;
}

void Trip::rest() {
    const auto isNear = [&](Vec2 cannon) { return isWithin(cannon - state.hero, cannonRadius); };
    const Mask catchers = armedCannonsWithin(bit(level.cannon.size()) - 1, isNear);
    if (catchers == 0) return;
    enterCannon(std::countr_zero(catchers));
    run();
}

void Trip::checkCollisions() {
    const Probes probes{state.hero, state.hero + heading * headDistance, heading * heroHalfW};
    // A blaster may launch the hero below, and head then makes a new nearFish; this pass still
    // tests the old leg's fish against the old probes.
    const Mask fishInReach = nearFish;

    const auto isNear = [&](Vec2 cannon) { return probes.reach(cannon, cannonRadius); };
    if (const Mask catchers = armedCannonsWithin(nearCannons, isNear)) enterCannon(std::countr_zero(catchers));
    if (state.stage != Stage::swimming) return;

    if (state.chestOpen && probes.touch(chestBox(level.finish))) {
        state.stage = Stage::won;
        return;
    }
    // This comes after the chest test, so the last fish taken in one pass opens the chest in the
    // next, and only the pass after that can win.
    state.chestOpen = state.fish == 0 && state.robots == 0;

    meetFish(probes, fishInReach & state.fish & ~state.dazed);
    meetGuns(probes);
    // A hero halted by a gun or a wall is still tested, so a jellyfish can send it off again.
    if (state.stage != Stage::lost) meetBarriers(probes);
    if (state.stage != Stage::lost) meetJellyfish(probes);
}

void Trip::meetFish(const Probes& probes, Mask candidates) {
    if (candidates == 0) return;
    // The first fish's radius serves them all.
    const double radius = radiusOf(level.fish[std::countr_zero(state.fish)]);
    forEachIn(candidates, [&](int i) {
        const FishEntry& fish = level.fish[i];
        if (fish.bob && !probes.reach(fish.at, radius + fish.bob->radius)) return;
        if (!probes.reach(fish.bob ? bobbed(fish.at, *fish.bob, state.frame) : fish.at, radius)) return;
        // The first hit takes only the shield; dazed then keeps the fish out of later passes until
        // the hero halts or enters a cannon.
        if (state.shields & bit(i))
            state.dazed |= bit(i);
        else
            state.fish &= ~bit(i);
        state.shields &= ~bit(i);
    });
}

void Trip::meetGuns(const Probes& probes) {
    forEachIn(state.guns, [&](int i) {
        const Vec2 at = bobbed(level.gun[i].at, waterWobble, state.frame);
        if (!isWithin(at - probes.centre, gunReach)) return;
        state.guns &= ~bit(i);
        state.robots = std::max(0, state.robots - level.gun[i].shots);
        state.hero = at;
        halt();
    });
}

void Trip::meetBarriers(const Probes& probes) {
    const auto wall = std::ranges::find_if(level.walls, [&](const WallEntry& one) { return probes.touch(boxOf(one)); });
    bool blocked = wall != level.walls.end();
    if (blocked && !target) state.brakes |= bit(wall - level.walls.begin());

    // Keys come before doors, so one picked up now can open a door in this same pass.
    forEachIn(state.keys, [&](int i) {
        if (!isWithin(bobbed(level.keys[i].at, waterWobble, state.frame) - probes.centre, keyReach)) return;
        state.keys &= ~bit(i);
        ++state.keysCarried;
    });

    Mask touched = 0;
    forEachIn(state.doors, [&](int i) { touched |= probes.touch(boxOf(level.doors[i])) ? bit(i) : 0; });
    // One key opens one door, the first in the table; others touched with it do not block this
    // pass.
    if (touched != 0 && state.keysCarried > 0) {
        state.doors &= ~bit(std::countr_zero(touched));
        --state.keysCarried;
    } else if (touched != 0) {
        blocked = true;
    }
    if (blocked) halt();
}

void Trip::meetJellyfish(const Probes& probes) {
    for (std::size_t i = 0; i < level.jellyfish.size(); ++i) {
        if (!probes.leadInto(boxOf(level.jellyfish[i], swingOf(state.wobbles[i], state.frame)))) continue;
        // Twenty bounces are allowed between cannons; the next one halts the hero instead.
        if (bounces++ >= mostBounces) {
            halt();
            return;
        }
        state.wobbles[i] = {.since = state.frame, .side = heading.x > 0 ? 1 : -1};
        state.hero = probes.head;
        state.attachedTo = State::noCannon;
        target.reset();
        // This mirrors the heading left to right: 30 degrees becomes 150.
        head(180 - rotation);
        return;
    }
}

} // namespace inkaroo::solver
