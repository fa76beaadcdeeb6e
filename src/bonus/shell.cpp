/*
 * Flings a shell from the burst to a random spot, lets it drift, and answers a hit by the side on
 * which the hero stands. `motion` holds the phase that is running, be it fling, drift or fall, so
 * assigning it replaces the phase before. Breaking open leads into the fall, while a shove only
 * changes the drift.
 */
#include "bonus/shell.h"

#include "actors/hero.h"
#include "bonus/chains.h"
#include "bonus/payout.h"
#include "effects/fall.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

constexpr double shoveFactor = 1.1;
// In the hero's steps.
constexpr double shoveLead = 6;
constexpr double kick = -20;
constexpr Vec2 fallMargin{300, 300};

} // namespace

// With `count` at 20, shell 1 gets a top speed of 0.3 and a spin of 5.8, and shell 20 gets 6 and
// 2.
Shell::Shell(const Context& context, const BonusLinks& links, Vec2 origin, int number)
    : Drifter(context, links,
              {.at = origin, .radius = 50, .maxSpeed = 0.3 * number, .rotSpeed = 2 + 0.2 * (count - number)}),
      hitFlash(hit.onAdd(2)) {
    group->add<Image>("angryfish.png", Vec2{11, -7});
    image = group->add<Image>("bonus_shell.png", Vec2{-19, 0});
    for (const auto* piece : {"eggpiece1.png", "eggpiece2.png", "eggpiece3.png"})
        particle_methods.addParticles(particleList, piece);

    group->setScale(0.3);
    group->rotation = decoration.between(0, 360);
    const Pose flung{.position = drawWanderPoint(), .scale = 1, .rotation = rules.between(0, 360)};
    motion = scope.tween(group, flung, {300ms}, [this] {
        motion = scope.eachFrame([this] {
            if (driftStep()) takeHit();
        });
    });
}

void Shell::takeHit() {
    // The hero's direction as seen from the shell's own rotation. If the hero lies at 100 degrees,
    // a shell turned to 60 is 40 off and breaks, while one turned to -20 is 120 off and is shoved.
    const double offFace = wrapDegrees(getVectorRot(inko.image->position() - group->position()) - group->rotation);
    if (std::abs(offFace) < 90)
        breakOpen();
    else
        shove();
}

void Shell::shove() {
    // The timer does nothing when it fires; while it is pending it keeps repeated contact from
    // repeating the sound. The shove itself still applies each time.
    if (!pokLock) {
        sound_engine.playSound("pok");
        pokLock = scope.after(97.5ms, [] {});
    }
    drift.speed = inko.velocity() * shoveFactor;
    setDriftTarget(inko.image->position() + inko.velocity() * shoveLead);
}

void Shell::breakOpen() {
    const Vec2 at = group->position();
    chains.launcheTooth(at, drawTeeth(rules));
    // The fish stays in the group for the fall; only the shell picture goes, and its empty
    // reference is what `broken` reports.
    image->remove();
    particle_methods.initFall(particleList, at, {1.0 * decoration.integer(-4, 5), decoration.between(-10, -5)});
    hit.initHit(hitFlash, at);
    fallFish();

    if (decoration.oneIn(5))
        sound_engine.playSound("bossPunch");
    else
        sound_engine.playOneOf("ouch", 8);
    sound_engine.playOneOf("hit", 2);
}

void Shell::fallFish() {
    rotSpeed *= decoration.between(1, 4);
    motion = scope.eachFrame([this, fall = Fall{{inko.velocity().x, 0}, kick, fallMargin}]() mutable {
        group->rotation += rotSpeed;
        if (!fall.step(*group)) return;
        group->remove();
        motion = {};
    });
}

} // namespace inkaroo
