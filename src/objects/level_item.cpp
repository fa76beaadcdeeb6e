/*
 * Gives level objects their shared basics: an image group on the stage, bursts of stars, a last
 * fall and vibration if the settings want it.
 */
#include "objects/level_item.h"

#include "effects/background_fx.h"
#include "effects/fall.h"
#include "objects/level_objects.h"
#include "platform/platform.h"

namespace inkaroo {

LevelItem::LevelItem(LevelObjects& level, Vec2 at)
    : GameObject(level.context()), ObjectLinks(level.links), image(engine.stage()->make<Group>(at)), objects(level) {}

void LevelItem::scatterStars(int count, Vec2 centre, int spread, const Ref<Group>& layer) {
    // Both ends can be drawn: a spread of 10 gives whole offsets from -9 to 10.
    const auto offset = [&] { return static_cast<double>(decoration.integer(1 - spread, spread)); };
    for (int star = 0; star < count; ++star)
        background_fx.addStandingBubble(centre + Vec2{offset(), offset()}, layer, StandingKind::star);
}

void LevelItem::fallAway(const Fall& fall) {
    // Replaces whatever moved the item before. The task steps its own copy of the fall, since the
    // reference may not outlive this call.
    motion = scope.eachFrame([this, falling = fall]() mutable {
        if (falling.step(*image)) destroy();
    });
}

void LevelItem::rumble() const {
    if (platform.config.doRumble) platform.system.vibrate();
}

} // namespace inkaroo
