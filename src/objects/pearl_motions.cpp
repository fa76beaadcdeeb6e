/*
 * Holds the three ways a pearl can move: swimming from target to target, popping up at spots away
 * from the hero, and circling a host. Each works on the image it is given through tasks in its own
 * scope, and clears `catchable` while the pearl must not be caught. PearlItem reads that flag and
 * ends the motion on a catch.
 */
#include "objects/pearl_motions.h"

#include "actors/pearl_host.h"
#include "objects/fish.h"
#include "objects/random_point.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

constexpr double shrunk = 0.01;
constexpr Timing growIn{1200ms, Ease::easeOutElastic};

constexpr double accel = 0.2;
constexpr double arrivalDistance = 20;

constexpr Rect openWater{100, 100, 440, 760};
constexpr Rect besideFish{-15, -15, 30, 30};
constexpr double shyDistance = 200;
constexpr double stayLostPerLevel = 190;
constexpr double minStay = 500;

// Answers whether it is still short of the wanted value.
bool approach(double& value, double wanted) {
    // Changes the value by at most 0.2 and lands on the wanted value exactly. From 1.0 towards 1.3
    // it gives 1.2 and true, then 1.3 and false.
    const bool far = std::abs(wanted - value) > accel;
    value = far ? value + std::copysign(accel, wanted - value) : wanted;
    return far;
}

} // namespace

void PearlMotion::laughOnceIn(int times) {
    if (decoration.oneIn(times)) sound_engine.playOneOf("pearlLaugh", 2);
}

MovingPearl::MovingPearl(const Context& context, const Ref<Sprite>& pearl, Course plan)
    : PearlMotion(context, pearl), course(std::move(plan)) {
    // The position must be set before getNewDir, which measures the course from it.
    image->setPosition(course.start);
    image->play();
    getNewDir();
    scope.eachFrame([this] { move(); }).detach();
}

void MovingPearl::getNewDir() {
    target = course.drawTarget();
    // Turns the pearl to face its target by changing only the sign, so its size is kept.
    image->xScale = std::copysign(image->xScale, target.x - image->x);
    correctSpeed();
}

void MovingPearl::correctSpeed() {
    newSpeed = polar(getVectorRot(target - image->position()), course.maxSpeed);
}

void MovingPearl::move() {
    const bool turningX = approach(speed.x, newSpeed.x);
    // Both axes are stepped before the test. Calls joined by || would skip y whenever x was still
    // turning.
    const bool turningY = approach(speed.y, newSpeed.y);
    // The pearl drifts while it turns, so its course is aimed again from where it is now. Once
    // both axes match, it swims straight on.
    if (turningX || turningY) correctSpeed();
    // The pace stretches the step but not the turning, so the speeds compared above stay free of
    // it.
    image->moveBy(speed * course.pace);
    if (getDist(target - image->position()) < arrivalDistance) getNewDir();
}

AppearingPearl::AppearingPearl(const Context& context, const Ref<Sprite>& pearl, int counter, const Fish& fishInPlay,
                               const Ref<Node>& heroImage)
    : PearlMotion(context, pearl), pearlLevel(counter), fish(fishInPlay), hero(heroImage) {
    catchable = false;
    image->setScale(shrunk);
    lookLater(1000, 4000);
}

void AppearingPearl::lookLater(double minMs, double maxMs) {
    timer = scope.after(Ms{rules.between(minMs, maxMs)}, [this] { getNewPos(); });
}

Vec2 AppearingPearl::drawSpot() {
    // One time in four, or when there are no fish, the spot is in open water. The empty test also
    // protects randomItem below.
    if (rules.oneIn(4) || fish.itemList.empty()) return randomPoint(rules, openWater);
    const Vec2 chosen = fish.randomItem(rules).image->position();
    return chosen + randomPoint(rules, besideFish);
}

void AppearingPearl::getNewPos() {
    const Vec2 spot = drawSpot();
    // Being more than 200 away on one axis is enough. A spot 250 to the side at the hero's own
    // height is accepted; one 150 off on both axes is refused, and the pearl tries again later.
    if (std::abs(spot.x - hero->x) > shyDistance || std::abs(spot.y - hero->y) > shyDistance) return setNewPos(spot);
    image->x = parkedX;
    lookLater(1000, 4000);
}

void AppearingPearl::setNewPos(Vec2 spot) {
    laughOnceIn(16);
    catchable = true;
    image->setPosition(spot);
    image->play();
    tween = scope.tween(image, {.xScale = decoration.sign(), .yScale = 1}, growIn);
    // Counter 1 stays 1.81 to 4.81 seconds. Counter 10 would stay 0.1 to 3.1, and the minimum
    // lifts the low end to 0.5.
    const double stay = rules.between(2000, 5000) - stayLostPerLevel * pearlLevel;
    timer = scope.after(Ms{std::max(stay, minStay)}, [this] { hide(); });
}

void AppearingPearl::hide() {
    // Cleared before the shrinking starts, so a pearl on its way out cannot be caught.
    catchable = false;
    tween = scope.tween(image, {.scale = shrunk}, {600ms, Ease::easeOut}, [this] { image->prepare("flying"); });
    // The wait of at least 2 seconds outlasts the 600 ms shrink, so the pearl is gone before it
    // takes a new spot.
    lookLater(2000, 5000);
}

CirclingPearl::CirclingPearl(const Context& context, const Ref<Sprite>& pearl, PearlHost& host, Orbit path,
                             Callback onGone)
    : PearlMotion(context, pearl), orbit(std::move(path)), gone(std::move(onGone)) {
    image->setScale(shrunk);
    // `cue` holds one wait at a time: for the start, for the end, then for the last second. Each
    // assignment drops the one before, so a repeated start signal cannot set a second move task
    // going.
    cue = scope.listen(host.startCircling, [this, &host](Vec2 at) {
        startCircling(at);
        cue = scope.listen(host.endCircling, [this] { cue = scope.after(1000ms, [this] { doEndCircling(); }); });
    });
}

void CirclingPearl::startCircling(Vec2 at) {
    laughOnceIn(8);
    centre = at;
    rot = rules.between(0, 360);
    // Mirrored on a clockwise orbit, so that its top always faces the way it goes.
    tween = scope.tween(image, {.xScale = 1, .yScale = orbit.rotSpeed > 0 ? -1 : 1}, growIn);
    image->play();
    scope.eachFrame([this] { move(); }).detach();
}

void CirclingPearl::move() {
    // Without an image to follow, the centre stays where the start signal put it.
    if (orbit.followed) centre = orbit.followed->position();
    image->setPosition(centre + polar(rot, orbit.radius));
    image->rotation = rot;
    // Keeps the angle from growing without limit over a long orbit.
    rot = withinOneTurn(rot + orbit.rotSpeed);
}

void CirclingPearl::doEndCircling() {
    catchable = false;
    // Multiplying by yScale keeps a mirrored pearl mirrored: -1 shrinks to -0.01. It goes on
    // circling meanwhile, and `gone` runs when the tween ends.
    tween = scope.tween(image, {.xScale = shrunk, .yScale = shrunk * image->yScale}, {800ms, Ease::easeOut}, gone);
}

} // namespace inkaroo
