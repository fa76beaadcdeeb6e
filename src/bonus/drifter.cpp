/*
 * Moves a shell or gift one frame at a time: it spins, steers towards a random point and draws the
 * next on arrival. `driftStep` reports a hit, and the derived class decides what follows.
 */
#include "bonus/drifter.h"

#include "actors/hero.h"
#include "frame/holders.h"
#include "objects/random_point.h"

namespace inkaroo {
namespace {

constexpr double margin = 300;
constexpr Rect wanderArea{-margin, -margin, screenW + 2 * margin, screenH + 2 * margin};
constexpr double heroRadius = 20;

} // namespace

Drifter::Drifter(const Context& context, const BonusLinks& links, const Build& build)
    : GameObject(context), BonusLinks(links), group(holders.fxUnderInkoHolder->make<Group>(build.at)),
      drift(build.maxSpeed), rotSpeed(build.rotSpeed), radius(build.radius) {
    setDriftTarget(drawWanderPoint(), true);
}

Vec2 Drifter::drawWanderPoint() {
    return randomPoint(rules, wanderArea);
}

void Drifter::setDriftTarget(Vec2 target, bool atOnce) {
    // One new target in three, on average, also reverses the spin.
    if (rules.oneIn(3)) rotSpeed = -rotSpeed;
    drift.setTarget(group->position(), target, atOnce);
}

bool Drifter::driftStep() {
    group->rotation += rotSpeed;
    drift.step(*group);
    if (drift.arrived(*group)) setDriftTarget(drawWanderPoint());
    // Contact counts only while the hero is moving.
    return inko.mode() == HeroMode::moving && touchesHero();
}

bool Drifter::touchesHero() const {
    // Two circles are tested, body and head. For a gift of radius 45 the body hits within 20 + 45
    // = 65, the head within 45.
    return getDist(group->position() - inko.image->position()) < heroRadius + radius ||
           getDist(group->position() - inko.headPoint()) < radius;
}

} // namespace inkaroo
