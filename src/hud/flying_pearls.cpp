/*
 * Throws pearls from a fixed pool out of a point, slows them to rest, and then sends each on by
 * its mode and the screen mode. Outside a level rewards fly straight to the counter; during one
 * they gather at the top and hover until `flyToEnd`. Payments go to their target and emit `fed`.
 * Each pearl has a single `motion`, so starting the next phase ends the one before.
 */
#include "hud/flying_pearls.h"

#include "effects/firework.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "hud/pearl_counter.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double drag = 0.9;
constexpr double upwardShare = 0.33;
constexpr double restingSpeed = 0.01;

} // namespace

FlyingPearls::FlyingPearls(const Context& context, PearlCounter& counter, Firework& sparks)
    : GameObject(context), pearlCounter(counter), firework(sparks) {}

void FlyingPearls::onCreate() {
    for (FlyingPearl& pearl : pool) {
        pearl.mc = holders.textHolder->make<Sprite>(library.get(SpriteSetName::pearl));
        pearl.mc->prepare("flying");
        pearl.release();
    }
}

// Leaves the position alone: `endPearl` still reads it for the sparks.
void FlyingPearls::FlyingPearl::release() {
    motion = {};
    mode.reset();
    mc->pause();
    mc->visible = false;
}

bool FlyingPearls::showExplosionPearl(Vec2 from, Vec2 end, std::optional<double> angle, FlightMode mode) {
    FlyingPearl& pearl = pool[index];
    // Only the next pearl in turn is tried, and a refusal does not advance `index`. Until that
    // pearl is free, requests are refused even if others in the pool are idle.
    if (pearl.mode) return false;
    index = (index + 1) % pool.size();

    pearl.mode = mode;
    pearl.end = end;
    // An earlier flight may have left the pearl in `fxUnderInkoHolder` and at half size, so layer
    // and scale are both set anew.
    holders.textHolder->insert(pearl.mc);
    Pose{.position = from, .scale = 1}.applyTo(*pearl.mc);
    pearl.mc->visible = true;
    pearl.mc->play();

    const double speed = decoration.between(10, 30);
    pearl.speed = polar(angle ? *angle : decoration.between(0, 360), speed);
    // Negative y is upward. A pearl thrown straight up at 30 starts at 9.9 instead, so bursts
    // spread sideways and down more than up.
    if (pearl.speed.y < 0) pearl.speed.y *= upwardShare;
    pearl.motion = scope.eachFrame([this, &pearl] { explodeMove(pearl); });
    return true;
}

void FlyingPearls::explodeMove(FlyingPearl& pearl) {
    // Each frame keeps nine tenths of the speed. Thrown sideways at 10, a pearl covers nearly 90
    // units and comes to rest in the 66th frame.
    pearl.speed *= drag;
    pearl.mc->moveBy(pearl.speed);
    if (std::abs(pearl.speed.x) + std::abs(pearl.speed.y) < restingSpeed) afterBurst(pearl);
}

void FlyingPearls::afterBurst(FlyingPearl& pearl) {
    if (pearl.mode == FlightMode::feed) {
        // The pearl is free again before `fed` is emitted, so listeners find it back in the pool.
        pearl.motion = scope.tween(pearl.mc, {.position = pearl.end}, {700ms, Ease::easeIn}, [this, &pearl] {
            pearl.release();
            fed.emit();
        });
    } else if (settings.mode == ScreenMode::inGame || settings.mode == ScreenMode::waitEndGame) {
        const Pose gathered{.position = hoverPoint(), .scale = 0.5};
        pearl.motion = scope.tween(pearl.mc, gathered, {700ms, Ease::easeInOut}, [this, &pearl] {
            holders.fxUnderInkoHolder->insert(pearl.mc);
            hover(pearl);
        });
    } else {
        pearlCounter.showPearlCounter({}, true);
        pearl.motion =
            scope.tween(pearl.mc, {.position = pearl.end}, {1200ms, Ease::easeIn}, [this, &pearl] { endPearl(pearl); });
    }
}

// Each leg starts the next with a new point, duration and delay, so hovering has no end of its
// own: `flyToEnd` or `release` must break it off.
void FlyingPearls::hover(FlyingPearl& pearl) {
    const Timing leg{Ms{decoration.between(1200, 2200)}, Ease::easeInOut, Ms{decoration.between(0, 1000)}};
    pearl.motion = scope.tween(pearl.mc, {.position = hoverPoint()}, leg, [this, &pearl] { hover(pearl); });
}

Vec2 FlyingPearls::hoverPoint() {
    return {screenHalfW + decoration.between(-60, 60), decoration.between(20, 35)};
}

void FlyingPearls::endPearl(FlyingPearl& pearl) {
    // Read before `release`, which empties the mode. A `shown` pearl is in the slot's total
    // already, so adding it here would count it twice.
    const bool paid = pearl.mode == FlightMode::shown;
    pearl.release();
    if (paid) {
        pearlCounter.bringIn();
    } else {
        database.add(keys::totalPearls, 1);
        pearlCounter.updateAndShowPearlCounter();
    }
    firework.addParticles(12, pearl.mc->position(), 140);
    sound_engine.playSound("drip");
}

void FlyingPearls::flyToEnd() {
    for (FlyingPearl& pearl : pool) {
        // Takes every `flying` pearl whatever it is doing; one still bursting is turned toward the
        // counter at once.
        if (pearl.mode != FlightMode::flying) continue;
        holders.textHolder->insert(pearl.mc);
        const Timing flight{Ms{decoration.between(700, 1000)}, Ease::easeIn};
        pearl.motion =
            scope.tween(pearl.mc, {.position = pearl.end, .scale = 1}, flight, [this, &pearl] { endPearl(pearl); });
        pearlCounter.showPearlCounter({}, true);
    }
}

// Payments are left to finish their flight.
void FlyingPearls::addAtOnce() {
    for (FlyingPearl& pearl : pool)
        if (pearl.mode == FlightMode::flying || pearl.mode == FlightMode::shown) endPearl(pearl);
}

void FlyingPearls::stop() {
    for (FlyingPearl& pearl : pool) {
        // The counter would otherwise go on holding back a pearl that no longer arrives.
        if (pearl.mode == FlightMode::shown) pearlCounter.bringIn();
        pearl.release();
    }
}

} // namespace inkaroo
