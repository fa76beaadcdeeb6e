/*
 * Flies teeth from a given point to a chain at the bottom of the screen and counts them by the
 * chain's animation frame. `onCreate` must fill the pool before the first launch. Each tooth moves
 * by its own per-frame callback and, on landing, goes back to the pool and advances the chain. The
 * fifth makes a new chain take over while the full one rises, bursts and sends a pearl to the
 * counter.
 */
#include "bonus/chains.h"

#include "effects/firework.h"
#include "frame/holders.h"
#include "objects/reward_pearls.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr Vec2 chainPlace{550, 922};
constexpr double chainScale = 1.4;
constexpr int teethPerPearl = 5;
constexpr double landingY = 882;
constexpr double burstY = 842;

} // namespace

Chains::Chains(const Context& context, Firework& fireworks, FlyingPearls& rewardPearls)
    : GameObject(context), firework(fireworks), showPearls(rewardPearls) {}

void Chains::onCreate() {
    for (Tooth& tooth : pool) {
        tooth.mc = holders.textHolder->make<Image>("tooth.png", screenCentre);
        tooth.mc->setScale(chainScale);
        // Visibility is also the mark of a busy tooth, so the pool starts out free.
        tooth.mc->visible = false;
    }
}

void Chains::show(bool rise) {
    if (!chain) addChain();
    chain->visible = true;
    // For a chain made just now this replaces the 500 ms delay set by `addChain` with 2000 ms.
    if (rise) riseIntoPlace(2000ms);
}

void Chains::hide() {
    if (chain) chain->visible = false;
}

void Chains::addChain() {
    chain = holders.textHolder->add<Sprite>(library.get(SpriteSetName::chain), chainPlace);
    chain->prepare("normal");
    chain->setScale(chainScale);
    riseIntoPlace(500ms);
}

void Chains::riseIntoPlace(Ms delay) {
    // Half its scaled height below the screen's edge, so that it starts just out of sight.
    chain->y = screenH + chain->height() * chainScale / 2;
    tween = scope.tween(chain, {.y = chainPlace.y}, {3000ms, Ease::easeOut, delay});
}

void Chains::launcheTooth(Vec2 from, int count) {
    for (; count > 0; --count)
        if (Tooth* tooth = pool.take()) launch(*tooth, from);
}

void Chains::launch(Tooth& tooth, Vec2 from) {
    const Vec2 end{chainPlace.x + decoration.integer(-39, 40), landingY};
    const double height = decoration.between(300, 500);
    // Drawn from `rules`, unlike the arc's height and end, because it sets the frame in which the
    // tooth counts.
    const double maxSteps = rules.between(45, 75);

    tooth.mc->visible = true;
    tooth.mc->setPosition(from);
    tooth.mc->toFront();
    tooth.mc->rotation = decoration.between(0, 360);
    // Lasts about as long as the flight at 16.6 ms a frame: 60 steps give 996 ms.
    tooth.spin = scope.tween(tooth.mc, {.rotation = decoration.between(0, 720)}, {maxSteps * 16.6ms});
    tooth.flight = scope.eachFrame([=, this, &tooth, steps = 1]() mutable {
        const double progress = steps / maxSteps;
        // A straight line with a sine arc on top. Halfway the sine is 1 and lifts the tooth by the
        // full `height`; at the end it is back near 0.
        tooth.mc->setPosition(from + (end - from) * progress - Vec2{0, height * std::sin(progress * std::numbers::pi)});
        // `maxSteps` is a fraction: with 60.5 the last position is drawn at step 60, and the count
        // of 61 ends the flight.
        if (++steps <= maxSteps) return;
        tooth.mc->visible = false;
        tooth.flight = {};
        gainTooth();
    });
}

void Chains::gainTooth() {
    if (!chain) return;
    // Frame 1 is the empty chain, so the fifth tooth moves it to frame 6 and `teeth()` gives 5.
    chain->setFrame(chain->frame() + 1);
    if (teeth() < teethPerPearl) return;

    // Keeps hold of the full chain, since `addChain` puts a new one in `chain`.
    const Ref<Sprite> full = chain;
    addChain();
    // A tooth may land while the chain is hidden, and its successor must then stay hidden too.
    chain->visible = full->visible;
    scope.tween(full, {.y = burstY}, {800ms, Ease::easeOut}, [this, full] { burst(full); }).detach();
}

void Chains::burst(const Ref<Sprite>& full) {
    showPearls.showExplosionPearl(full->position(), counterPoint, decoration.integer(136, 245));
    sound_engine.playSound("balloonPop");
    firework.addParticles(12, full->position());
    scope.tween(full, {.scale = 3, .alpha = 0}, {200ms, Ease::easeOut}, [full] { full->remove(); }).detach();
}

} // namespace inkaroo
