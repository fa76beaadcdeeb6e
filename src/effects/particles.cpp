/*
 * Runs the bubble and star effects on one shared pool of sprites. An effect takes a particle,
 * calls begin() to show it, sets its place, size and alpha, and then starts its motion, through
 * drive() or as a tween. A motion that is over calls reset(), and hiding the clip is what makes
 * the particle free again. createParticleList() has to come first, because even the busy test
 * reads the clip.
 */
#include "effects/particles.h"

#include "effects/random_tint.h"
#include "frame/holders.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr int paleTint = 55;
constexpr int deepTint = 30;

constexpr double smallestBreath = 0.3;
constexpr double breathEndY = -20;
constexpr double sparkSpeed = 5;
constexpr double sparkFade = 0.9;
// The least alpha that a screen can show.
constexpr double faintest = 1.0 / 255;
constexpr double zoomSpread = 0.4 * screenW;
constexpr double zoomEndRadius = 0.8 * screenH;
constexpr double zoomRadiusAccel = 0.117;
constexpr double zoomGrowth = 1.02;
constexpr double fullBubbleRise = 3;

int bubbleFrame(Random& random) {
    return random.integer(1, 2);
}

int starFrame(Random& random) {
    return random.integer(3, 4);
}

// Each motion moves its clip on by a frame, and answers whether it has more to do.

struct Breath {
    double xBase;
    double ySpeed;
    double maxRadius;
    double rot;
    double rotSpeed;
    Ref<Node> back;
    double scrollFactor;
    // Taken at creation, so the first step counts only what the object has moved since then.
    double oldBackX = back ? back->x : 0;
    double radius = 0;

    bool operator()(Sprite& clip) {
        if (radius < maxRadius) radius += 1;
        // Only the change since the last frame counts. With a factor of 1.2, a move of -10 shifts
        // the bubble by -12.
        if (back) xBase += (back->x - std::exchange(oldBackX, back->x)) * scrollFactor;
        clip.setPosition({xBase + radius * std::sin(rot * PIrot), clip.y + ySpeed});
        rot += rotSpeed;
        return clip.y >= breathEndY;
    }
};

struct Spark {
    Vec2 speed;

    bool operator()(Sprite& clip) const {
        clip.moveBy(speed);
        clip.alpha *= sparkFade;
        // From full alpha this takes 53 frames, or 265 units of flight; from 0.2 it takes 38.
        return clip.alpha >= faintest;
    }
};

// Circles the screen centre on a widening path, gathering speed outwards and growing by 2% a
// frame.
struct Spiral {
    double scale;
    double radius;
    double rot;
    double rotSpeed;
    double radiusSpeed = 1;

    // Apart from the step, so that the caller can place the clip before its first frame.
    void place(Sprite& clip) const {
        clip.setPosition(screenCentre + polar(rot, radius));
        clip.ratioScale(scale, scale);
    }

    bool operator()(Sprite& clip) {
        rot += rotSpeed;
        radius += radiusSpeed;
        radiusSpeed += zoomRadiusAccel;
        scale *= zoomGrowth;
        // The alpha stops just short of 1 instead of passing it.
        if (clip.alpha * zoomGrowth < 1) clip.alpha *= zoomGrowth;
        place(clip);
        return radius <= zoomEndRadius;
    }
};

// A bubble that grows by a constant factor as it rises. From 0.5 to an end of 2 at 1.05 a frame it
// makes 28 moves, climbing 84, and the 29th step ends it.
struct Swell {
    double scale;
    double endScale;
    double scaleSpeed;

    bool operator()(Sprite& clip) {
        scale *= scaleSpeed;
        if (scale > endScale) return false;
        clip.ratioScale(scale, scale);
        clip.y -= fullBubbleRise;
        // Up to its natural size the bubble stays opaque. At 1 the alpha drops at once, to about
        // 0.5 for an end scale of 2 or 0.75 for 4, and then runs down towards 0.
        if (scale >= 1) clip.alpha = 1 - scale / endScale;
        return true;
    }
};

} // namespace

// Rotation is cleared because sparks leave theirs behind. Position, scale and alpha are not
// touched, so each effect has to set them itself.
void Particles::FxParticle::begin(const Ref<Group>& layer, int frame, Colour tint) {
    layer->insert(clip);
    clip->visible = true;
    clip->rotation = 0;
    clip->setFrame(frame);
    clip->tint = tint;
}

void Particles::FxParticle::reset() {
    clip->visible = false;
    motion = {};
}

void Particles::drive(FxParticle& particle, std::function<bool(Sprite&)> step) {
    // Assigning the handle also ends the motion that a particle taken while busy still had.
    particle.motion = scope.eachFrame([&particle, advance = std::move(step)] {
        // Keep the reset last: it drops the handle of the handler that is running.
        if (!advance(*particle.clip)) particle.reset();
    });
}

void Particles::createParticleList() {
    for (FxParticle& particle : pool) {
        particle.clip = holders.fxHolder->make<Sprite>(library.get(SpriteSetName::particles));
        particle.clip->blend = Blend::add;
        particle.reset();
    }
}

void Particles::showBreathBubble(Vec2 at, const BreathOptions& options) {
    // Null means that the particle whose turn it is is busy, and the bubble is dropped.
    FxParticle* const particle = pool.take();
    if (!particle) return;
    particle->begin(options.parent ? options.parent : holders.fxHolder, options.frame,
                    randomTint(decoration, paleTint));
    const double scale = decoration.between(smallestBreath, 0.5) * options.size;
    particle->clip->setPosition(at);
    particle->clip->ratioScale(scale, scale);
    particle->clip->alpha = decoration.between(0.5, 1);
    // The scroll factor grows with the scale: at size 1 it runs from 1 to 1.2, while a size of 2
    // and a draw of 0.4 give a scale of 0.8 and a factor of 1.5.
    drive(*particle, Breath{.xBase = at.x,
                            .ySpeed = -decoration.between(1, 3) * options.size,
                            .maxRadius = decoration.between(10, 40),
                            .rot = static_cast<double>(decoration.integer(1, 360)),
                            .rotSpeed = decoration.between(2, 5),
                            .back = options.scrollSource,
                            .scrollFactor = 1 + scale - smallestBreath});
}

void Particles::showBubbleCloud(Vec2 at, int count, double spread, const Ref<Group>& parent) {
    for (int i = 0; i < count; ++i) {
        const Vec2 offset{decoration.between(-spread, spread), decoration.between(-spread, spread)};
        showBreathBubble(at + offset,
                         {.frame = bubbleFrame(decoration), .size = decoration.between(1, 2), .parent = parent});
    }
}

void Particles::addStandingBubble(Vec2 at, const Ref<Group>& parent, StandingKind kind) {
    FxParticle* const particle = pool.take();
    if (!particle) return;
    const bool star = kind == StandingKind::star;
    const int frame = star ? starFrame(decoration) : 2;
    particle->begin(parent, frame, randomTint(decoration, paleTint));
    particle->clip->setPosition(at);
    particle->clip->setScale(star ? decoration.between(0.5, 1) : decoration.between(0.3, 0.5));
    particle->clip->alpha = decoration.between(0.5, 1);

    const Vec2 drift = star ? Vec2{decoration.between(-150, 150), decoration.between(-150, 150)}
                            : Vec2{0, -decoration.between(15, 50)};
    const Timing timing =
        star ? Timing{Ms{decoration.integer(601, 2600)}, Ease::easeOut} : Timing{Ms{decoration.between(2000, 5000)}};
    // A tween moves this one instead of drive(), so its callback has to free the particle.
    particle->motion =
        scope.tween(particle->clip, {.position = at + drift, .alpha = 0}, timing, [particle] { particle->reset(); });
}

void Particles::showSparks(Vec2 at, int count, std::optional<int> frame) {
    const auto jitter = [this] { return static_cast<double>(decoration.integer(-9, 10)); };
    for (int i = 0; i < count; ++i) {
        FxParticle* const particle = pool.take();
        // The first busy particle ends the whole burst, so fewer than `count` sparks may appear.
        if (!particle) return;
        const int picture = frame ? *frame : starFrame(decoration);
        particle->begin(holders.fxUnderInkoHolder, picture, randomTint(decoration, deepTint));
        particle->clip->setPosition(at + Vec2{jitter(), jitter()});
        particle->clip->setScale(decoration.between(1, 4));
        particle->clip->rotation = decoration.integer(1, 360);
        particle->clip->alpha = decoration.between(0.2, 1);
        drive(*particle, Spark{polar(decoration.integer(1, 360), sparkSpeed)});
    }
}

void Particles::showZoomBubbles() {
    // Goes round the pool directly instead of through take(), so running effects are replaced.
    for (FxParticle& particle : pool) {
        const int frame = bubbleFrame(decoration);
        particle.begin(holders.uiHolder, frame, randomTint(decoration, deepTint));
        particle.clip->alpha = decoration.between(0.2, 0.7);
        const Spiral spiral{.scale = decoration.between(0.5, 1),
                            .radius = getDist({decoration.between(0, zoomSpread), decoration.between(0, zoomSpread)}),
                            .rot = decoration.between(0, 360),
                            .rotSpeed = decoration.between(1, 5)};
        // Without this the clip would show for a moment where its last effect left it.
        spiral.place(*particle.clip);
        drive(particle, spiral);
    }
}

void Particles::addFullBubble() {
    if (FxParticle* const particle = pool.take()) startFullBubble(*particle);
}

void Particles::showFullScreenBubbles() {
    for (FxParticle& particle : pool) startFullBubble(particle);
}

void Particles::startFullBubble(FxParticle& particle) {
    particle.begin(holders.textHolder, bubbleFrame(decoration), Colour::white());
    const Swell swell{.scale = decoration.between(0.2, 0.7),
                      .endScale = decoration.between(2, 4),
                      .scaleSpeed = decoration.between(1.02, 1.05)};
    // Shifted down by 200, so some start below the screen and rise into it.
    particle.clip->setPosition({decoration.between(0, screenW), decoration.between(0, screenH) + 200});
    particle.clip->ratioScale(swell.scale, swell.scale);
    particle.clip->alpha = 1;
    drive(particle, swell);
}

void Particles::resetAllBubble() {
    for (FxParticle& particle : pool) particle.reset();
    pool.rewind();
}

} // namespace inkaroo
