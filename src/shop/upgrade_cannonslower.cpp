/*
 * Moves the hero's small companion and lowers the multiplier of the cannons that the hero enters.
 * `step` runs each frame and acts by `currentMode`, while the hero's events switch that mode: from
 * trailing through flying in and docking to riding, and back to trailing on leaving. A reset can
 * lead to orbiting, and the finish to a dive. `image` changes its parent with the mode, between
 * the hero's layer, the cannon and the hero's group, so its coordinates mean something else in
 * each.
 */
#include "shop/upgrade_cannonslower.h"

#include "actors/hero.h"
#include "frame/holders.h"
#include "frame/result_vars.h"
#include "objects/cannon.h"
#include "store/database.h"

namespace inkaroo {
namespace {

// As a share of the hero's.
constexpr double size = 0.6;
constexpr std::size_t trailDelay = 10;
constexpr double trailEase = 0.2;

constexpr double patrolMultiplier = 0.75;
constexpr double turnMultiplier = 0.5;
// Its cannon is meant to speed up with every shot.
constexpr int speedingLevel = 17;

// Along the barrel, from the cannon's centre.
constexpr double lineUpOffset = -90;
constexpr double seatOffset = -50;
constexpr double dropOffset = -40;
constexpr double firstApproach = 0.2;
constexpr double approachGain = 0.02;
constexpr double tolerance = 3;

// The hero's entrance takes this long.
constexpr Ms orbitDelay = 1100ms;
constexpr double orbitSpeed = 2;
constexpr double tiny = 0.01;

// Covers a share of the gap that is left, so the motion slows down towards the goal: at 0.2 a gap
// of 100 shrinks to 80 and then 64.
void closeIn(Node& node, const Pose& goal, double share) {
    const Pose to = goal.perAxis();
    blendPoses(node, to.readFrom(node), to, share);
}

// A point of another object, in the coordinates of a layer.
Vec2 seenFrom(const Node& layer, const Node& object, Vec2 point = {}) {
    const Vec2 onScreen = object.localToContent(point);
    // If the layer's transform cannot be undone, the point on screen has to do.
    return layer.contentTransform().undo(onScreen).value_or(onScreen);
}

} // namespace

UpgradeCannonslower::UpgradeCannonslower(const Context& context, Hero& hero, const ResultVars& level, double& orbit)
    : GameObject(context), inko(hero), result_vars(level), image(holders.inkoHolder->make<Group>()),
      body(image->add<Group>()), orbitPhase(orbit) {
    body->add<Image>("upgrade_cannon_slower.png");
    mouth = body->add<Image>("upgrade_cannon_slower_mouth.png", Vec2{25, 0});

    const auto onCannon = [this](Passage passage) { passage == Passage::enter ? enterCannon() : leaveCannon(); };
    scope.listen(inko.cannonEvent, onCannon).detach();
    scope.listen(inko.resetEvent, [this] { resetCompanion(); }).detach();
    scope.listen(inko.finishEvent, [this](Vec2 chest) { diveIntoChest(chest); }).detach();
    scope.listen(inko.visibleFalseEvent, [this] { image->visible = false; }).detach();
    scope.eachFrame([this] { step(); }).detach();
    resetCompanion();
}

void UpgradeCannonslower::step() {
    switch (currentMode) {
    case Mode::trailing: return followTrail();
    case Mode::flyingIn:
    case Mode::docking: return approachCannon();
    case Mode::orbiting: return orbit();
    // Nothing to do in these two: the cannon carries its child along, and a tween drives the dive.
    case Mode::riding:
    case Mode::diving: return;
    }
}

// The hero is not always in its own layer: it also sits on the chest and hangs above a popup.
Vec2 UpgradeCannonslower::heroPosition() const {
    return seenFrom(*holders.inkoHolder, *inko.image);
}

void UpgradeCannonslower::matchHero() {
    image->visible = inko.image->visible;
    // Taking each axis by itself keeps the sign, so a mirrored hero has a mirrored companion.
    image->setScale(inko.image->xScale * size, inko.image->yScale * size);
}

void UpgradeCannonslower::followTrail() {
    mouth->visible = true;
    image->toBack();
    trail.push_back({.position = heroPosition(), .rotation = inko.image->rotation});
    // The eleventh entry makes the first one ten frames old, and from then on one goes in and one
    // comes out per frame. Until then the companion stays where it is.
    if (trail.size() <= trailDelay) return;
    closeIn(*image, trail.front(), trailEase);
    trail.pop_front();
    matchHero();
}

void UpgradeCannonslower::enterCannon() {
    auto* cannon = dynamic_cast<CannonItem*>(inko.attachedToObject());
    // The cast also gives null when the hero is attached to something other than a cannon. In that
    // case, and for a blaster, the companion goes on trailing.
    if (!cannon || cannon->entry.type == CannonType::blaster) return;
    slowDown(*cannon);
    cannonImage = cannon->image;
    // `cannonImage` is read every frame on the approach, so the companion has to let go when the
    // cannon is destroyed.
    cannonDestroyed = scope.listen(cannon->destroyedHolding, [this] { resetCompanion(); });
    currentMode = Mode::flyingIn;
    approach = firstApproach;
}

void UpgradeCannonslower::slowDown(CannonItem& cannon) {
    // A cannon that stays in place gets 0.5 and a patrolling one 0.75, except on the speeding
    // level of the normal map, where the multiplier is left as it is.
    if (!cannon.entry.patrol)
        cannon.multiplier = turnMultiplier;
    else if (result_vars.currentLevel != speedingLevel || database.levelType() != MapType::normal)
        cannon.multiplier = patrolMultiplier;
}

// It first lines up behind the cannon, and then grows as it bites on.
void UpgradeCannonslower::approachCannon() {
    const bool docking = currentMode == Mode::docking;
    const double heading = cannonImage->rotation;
    // The negative offsets lie behind the cannon. For one at x 300 with heading 0, the goal is x
    // 210 while lining up and x 250 when docking.
    const Vec2 goal = cannonImage->position() + polar(heading, docking ? seatOffset : lineUpOffset);
    closeIn(*image, {.position = goal, .rotation = heading}, approach);
    if (docking) {
        closeIn(*image, {.scale = 1}, approach);
        mouth->visible = false;
        image->toFront();
    } else {
        // The share rises from 0.2 by 0.02 a frame and reaches 1 after about 40 frames, so the
        // companion catches up even with a cannon that keeps moving. Docking goes on with the
        // share reached here.
        approach = std::min(approach + approachGain, 1.0);
        image->toBack();
    }

    const Vec2 gap = goal - image->position();
    if (std::abs(gap.x) >= tolerance || std::abs(gap.y) >= tolerance) return;
    currentMode = docking ? Mode::riding : Mode::docking;
    if (!docking) return;
    cannonImage->insert(image);
    // As a child of the cannon it needs the seat in the cannon's own coordinates, where the barrel
    // lies along x.
    Pose{.x = seatOffset, .y = 0, .rotation = 0}.applyTo(*image);
}

void UpgradeCannonslower::leaveCannon() {
    // Empty when the companion never joined, as with a blaster.
    if (!cannonImage) return;
    // Has to come before `startTrailing`, which lets go of `cannonImage`.
    image->setPosition(seenFrom(*holders.inkoHolder, *cannonImage, {dropOffset, 0}));
    startTrailing();
}

void UpgradeCannonslower::startTrailing() {
    currentMode = Mode::trailing;
    cannonImage = {};
    cannonDestroyed = {};
    holders.inkoHolder->insert(image);
}

void UpgradeCannonslower::resetCompanion() {
    startTrailing();
    // Ends a dive that is under way, including the wait that would restore the body, so the body's
    // scale is set right here.
    tween = {};
    body->setScale(1);
    image->setPosition(heroPosition());
    matchHero();
    trail.clear();

    // Drops an orbit still due from an earlier reset, which would otherwise begin even if the
    // hero's mode no longer asks for it.
    orbitTimer = {};
    if (inko.mode() != HeroMode::addToBuyPopUp && inko.mode() != HeroMode::addToTaxi) return;
    orbitTimer = scope.after(orbitDelay, [this] {
        currentMode = Mode::orbiting;
        inko.group->insert(image);
    });
}

// Round the hero's waist: nearer, larger and in front for one half of the turn, mirrored and behind for the other.
void UpgradeCannonslower::orbit() {
    const Vec2 turn = polar(orbitPhase);
    // At phase 90 it is at x -30 with scale 0.6, and at 270 at x -10 with scale 0.4. Two degrees a
    // frame make a full turn in 180 frames.
    Pose{.x = -20 - 10 * turn.y, .y = -50 * turn.x, .scale = 0.5 + 0.1 * turn.y, .rotation = 90}.applyTo(*image);
    orbitPhase = std::fmod(orbitPhase + orbitSpeed, 360);
    if (orbitPhase <= 180) return image->toFront();
    // The pose above sets the scale afresh each frame, so the mirroring does not flip back and
    // forth.
    image->xScale = -image->xScale;
    image->toBack();
}

void UpgradeCannonslower::diveIntoChest(Vec2 chest) {
    currentMode = Mode::diving;
    // It trails on unseen until the hero has gone too.
    const auto vanish = [this] {
        currentMode = Mode::trailing;
        // Hides the body rather than `image`, whose scale `matchHero` overwrites as soon as
        // trailing resumes.
        body->setScale(tiny);
        tween = scope.after(1000ms, [this] { body->setScale(1); });
    };
    // Leaps to the point halfway to the chest at double size, and from there shrinks into it.
    const Pose leap{.position = (image->position() + chest) / 2, .scale = 2, .rotation = 360};
    const Pose plunge{.position = chest, .scale = tiny, .rotation = 520};
    tween = scope.tween(image, leap, {200ms, Ease::easeInExpo}, [=, this] {
        tween = scope.tween(image, plunge, {200ms, Ease::easeOutExpo}, vanish);
    });
}

} // namespace inkaroo
