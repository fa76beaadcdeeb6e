/*
 * Runs the pearl of a map: it enters from above or below, roams the given area and tests for the
 * hero in every frame. On a catch it stops its own tasks, then tells its owner through the
 * callback, while the base class flies it off to burst. The slot's first pearl also shows a sign,
 * laughs and leaves bubbles.
 */
#include "objects/map_pearl.h"

#include "actors/hero.h"
#include "effects/background_fx.h"
#include "frame/holders.h"
#include "hud/pearl_counter.h"
#include "objects/random_point.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "util/ratio_pose.h"

namespace inkaroo {
namespace {

constexpr double firstPace = 1.15;
constexpr double signRise = 150;
// At scale 1, from the hero's centre and from its head.
constexpr double bodyReach = 32;
constexpr double headReach = 24;

} // namespace

MapPearl::MapPearl(LevelObjects& level, int counter, const Rect& area, Callback onCaught)
    : PearlItem(level, counter), caught(std::move(onCaught)) {
    // This must come before swim, which derives the speed from the scale. The shortest start delay
    // is 100 ms, so 30 ms is early enough.
    scope.after(30ms, [this] { checkScale(); }).detach();
    timer = scope.after(first() ? 100ms : drawStartDelay(), [this, area] { swim(area); });
    if (!first()) return;

    sign = holders.fxHolder->make<Image>("catchnew.png");
    sign->alpha = 0;
    image->toFront();
}

// By now the hero has its size on this map. Later on it may be trying on a hat, or shrinking into a bubble.
void MapPearl::checkScale() {
    image->setScale(inko.image->xScale);
}

void MapPearl::swim(const Rect& area) {
    const MovingPearl::Course course{
        .start = {randomPoint(rules, area).x, rules.oneIn(2) ? -offScreen : screenH + offScreen},
        .drawTarget = [&random = rules, area] { return randomPoint(random, area); },
        .maxSpeed = baseSpeed() * std::min(image->xScale, 1.0),
        .pace = first() ? firstPace : 1,
    };
    motion.emplace<MovingPearl>(context(), image, course);
    collision = scope.eachFrame([this] { checkCollision(); });
    if (!first()) return;

    timer = scope.after(2000ms, [this] { sing(); });
    trail = scope.eachFrame([this] {
        if (decoration.oneIn(4)) background_fx.addStandingBubble(image->position(), holders.fxUnderSpritesHolder);
    });
}

void MapPearl::sing() {
    sign->setPosition(image->position());
    sign->ratioScale(0.5, 0.5);
    sign->alpha = 1;
    const Pose faded = ratioPose(engine, {.y = image->y - signRise, .scale = 3, .alpha = 0});
    signTween = scope.tween(sign, faded, {2500ms, Ease::easeOut});
    sound_engine.playOneOf("pearlLaugh", 2);
    // The next song may start before the 2.5 s fade has ended; it then resets the sign and
    // replaces the tween. The wait sits in `timer`, which catchPearl takes over for its sparks, so
    // a catch ends the singing.
    timer = scope.after(Ms{decoration.between(1500, 2500)}, [this] { sing(); });
}

bool MapPearl::touchesHero() const {
    const double size = std::abs(image->xScale);
    // At scale 0.5 the pearl touches within 16 of the hero's centre or 12 of the head point.
    return getDist(image->position() - inko.image->position()) < bodyReach * size ||
           getDist(image->position() - inko.headPoint()) <= headReach * size;
}

void MapPearl::checkCollision() {
    // catchPearl stands last because it changes state when it succeeds, so the cheaper tests must
    // pass first.
    if (inko.mode() != HeroMode::moving || !touchesHero() || !catchPearl()) return;
    collision = {};
    trail = {};
    caught();
}

void MapPearl::onDestroy() {
    // The debt is above zero only between the catch and the burst. Once burst has handed the
    // pearls out, nothing is paid a second time here.
    if (unpaid > 0) pearlCounter.updatePearlCounter(database.add(keys::totalPearls, unpaid));
}

} // namespace inkaroo
