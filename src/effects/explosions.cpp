/*
 * Plays explosion clips from a fixed pair of slots, restyled for each use. createExplosions()
 * builds the slots hidden, showExplosion() claims a hidden one and dresses it by lookOf(), and the
 * clip's event hides it again. The group's visibility is thus the only record of which slot is
 * busy.
 */
#include "effects/explosions.h"

#include "effects/random_tint.h"
#include "frame/holders.h"
#include "services/sound_engine.h"
#include "sheets/sheets.h"
#include "util/library.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr Vec2 clipOffset{5, -30};

struct Look {
    Blend blend = Blend::add;
    double alpha = 1;
    // Without one it keeps its own colours.
    std::optional<int> tintBase;
    double scale = 1.5;
};

// Each case names only what differs from the defaults in Look: acid, for one, keeps the additive
// blend and the scale of 1.5.
constexpr Look lookOf(ExplosionStyle style) {
    switch (style) {
    case ExplosionStyle::plain: return {.blend = Blend::normal};
    case ExplosionStyle::acid: return {.alpha = 0.45, .tintBase = 150};
    case ExplosionStyle::shopGame: return {.tintBase = 0, .scale = 8};
    case ExplosionStyle::vodada: return {.tintBase = 110, .scale = 2};
    case ExplosionStyle::catchPearl: return {.alpha = 0.7, .tintBase = 0, .scale = 5};
    }
    return {};
}

} // namespace

void Explosions::createExplosions() {
    const auto set = makeSpriteSet(engine.pictures, sheets::explosion(), {{"idle", 1, 8, 24 * tick, 1}});
    for (Explosion& explosion : explosions) {
        explosion.image = holders.fxHolder->make<Group>();
        explosion.image->visible = false;
        explosion.clip = explosion.image->add<Sprite>(set, clipOffset);
        // Capturing the slot by reference is sound because the array never moves its elements.
        scope.listen(explosion.clip->events, [&explosion](SpriteEvent) { explosion.image->visible = false; }).detach();
    }
}

void Explosions::showExplosion(Vec2 at, ExplosionStyle style) {
    const auto free = std::ranges::find_if(explosions, [](const Explosion& one) { return !one.image->visible; });
    if (free == explosions.end()) return;

    const auto& [image, clip] = *free;
    const Look look = lookOf(style);
    const bool acid = style == ExplosionStyle::acid;
    image->visible = true;
    image->setPosition(at);
    // The random sign mirrors the clip sideways: a scale of 1.5 gives an x scale of 1.5 or -1.5.
    image->setScale(look.scale * decoration.sign(), look.scale);
    image->rotation = acid ? decoration.between(0, 360) : 0;
    clip->blend = look.blend;
    clip->alpha = look.alpha;
    // This tests whether a base is present, not its value: a base of 0 still gives a random tint.
    clip->tint = look.tintBase ? randomTint(decoration, *look.tintBase) : Colour::white();
    clip->play("idle");
    if (acid) sound_engine.playOneOf("acid", 5);
}

} // namespace inkaroo
