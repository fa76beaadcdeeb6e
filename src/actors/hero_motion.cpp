#include "actors/hero.h"

#include "effects/background_fx.h"
#include "frame/settings.h"
#include "hud/energy_bars.h"
#include "services/sound_engine.h"

#include <algorithm>

// The hero's moves and flights, and what stops them.
namespace inkaroo {
namespace {

// Targets and flights stay this far inside the screen.
constexpr double screenBuffer = 35;
constexpr double knockBackSpeed = 20;
constexpr int maxJellyBounces = 20;
constexpr int stepsPerTrailBubble = 3;
constexpr double robotPushFactor = 1.5;
// A robot fish does not push the hero along an axis on which it is this near an edge.
constexpr double robotPushMargin = 50;

double pushed(double position, double push, double screenSize) {
    const bool clearOfEdges = position > robotPushMargin && position < screenSize - robotPushMargin;
    return clearOfEdges ? position + robotPushFactor * push : position;
}

} // namespace

Vec2 Hero::checkEndXY(Vec2 point) {
    return {std::clamp(point.x, screenBuffer, screenW - screenBuffer),
            std::clamp(point.y, screenBuffer, screenH - screenBuffer)};
}

void Hero::tweenRot(double angle) {
    const double nearest = image->rotation + wrapDegrees(angle - image->rotation);
    rotTween = scope.tween(image, {.rotation = nearest}, {300ms, Ease::easeOutElastic});
}

void Hero::recoil(double offset, Ms time) {
    group->x = offset;
    groupTween = scope.tween(group, {.x = 0}, {time, Ease::easeOutElastic});
}

void Hero::setMoveTween(Vec2 target) {
    stop();
    const Vec2 way = target - image->position();
    image->rotation = getVectorRot(way);
    motion = {.step = polar(image->rotation, speed),
              .end = target,
              .stepsLeft = getDist(way) / speed,
              .running = scope.eachFrame([this] { move(); })};
    currentMode = HeroMode::moving;
    setAnimMode(HeroAnim::swim, true);
}

void Hero::move() {
    if (motion.stepsLeft <= 1) {
        endMove();
        return;
    }
    motion.stepsLeft -= 1;
    image->moveBy(motion.step);
    doBubbles();
}

// A queued move starts one step past the target, so that the hero swims round the corner without a halt.
void Hero::endMove() {
    image->setPosition(motion.end + motion.step);
    motion.running = {};
    attachment = {};
    if (nextMove()) settle();
    if (role == HeroType::levelSelect) settings.userData.inkoLevelSelect = image->position();
}

void Hero::settle() {
    recoil(7, 2500ms);
    image->setPosition(motion.end);
    if (currentMode == HeroMode::cry) return;
    stepsUntilTrailBubble = 0;
    if (role == HeroType::gameplay)
        settledInLevel.emit();
    else if (settings.levelSelectDisabled)
        return;
    // What lies on the very spot may have taken it into a cannon, a flight, a gun or the chest.
    if (currentMode == HeroMode::moving && !motion.running) setMode(HeroMode::waitMove);
}

void Hero::doBubbles() {
    if (decoration.oneIn(2)) {
        const Vec2 scatter{decoration.between(-5, 5), decoration.between(-5, 5)};
        links.background_fx.addStandingBubble(image->position() + scatter, image->parent());
    }
    if (stepsUntilTrailBubble-- > 0) return;
    links.background_fx.addMoveBubble(image);
    stepsUntilTrailBubble = stepsPerTrailBubble - 1;
}

void Hero::initBounceMove() {
    currentMode = HeroMode::moving;
    startFlight(polar(image->rotation, speed));
}

void Hero::startFlight(Vec2 step) {
    motion.step = step;
    motion.running = scope.eachFrame([this] { bounceMove(); });
}

// Keeps the hero inside the screen, and answers whether it had to.
bool Hero::checkBorder() {
    const Vec2 wanted = image->position();
    image->setPosition(checkEndXY(wanted));
    return image->position() != wanted;
}

void Hero::bounceMove() {
    image->moveBy(motion.step);
    const bool atBorder = checkBorder();
    doBubbles();
    if (!atBorder) return;
    if (currentMode != HeroMode::killed) {
        endFlight();
        return;
    }
    killedByBoss.emit();
    stop();
    setMode(HeroMode::cry);
}

void Hero::endFlight() {
    motion.end = image->position();
    setMode(HeroMode::waitMove);
    endMove();
}

void Hero::jellyHit() {
    ++motion.jellyBounces;
    image->rotation = 180 - image->rotation;
    initBounceMove();
    attachment = {};
}

bool Hero::bouncedOut() const {
    return motion.jellyBounces >= maxJellyBounces;
}

void Hero::stopShort() {
    setAnimMode(HeroAnim::hit);
    setMode(HeroMode::waitMove);
    motion.running = {};
}

void Hero::wallHit() {
    stopShort();
    nextMove();
    attachment = {};
    recoil(-50, 400ms);
    sound_engine.playSound("wallHit");
}

void Hero::robotHit(Vec2 push) {
    stopShort();
    rammed.emit();
    links.background_fx.showExplosion(image->position(), ExplosionStyle::acid);
    image->setPosition({pushed(image->x, push.x, screenW), pushed(image->y, push.y, screenH)});
}

void Hero::doBossHit(double angle) {
    if (currentMode == HeroMode::hitted) return;
    clearEnterframeTweens();
    image->rotation = angle + 180;
    currentMode = links.energyBars.reduceEnergyBar(Fighter::inko) ? HeroMode::killed : HeroMode::hitted;
    startFlight(polar(angle, knockBackSpeed));
    setAnimMode(HeroAnim::hit);
}

} // namespace inkaroo
