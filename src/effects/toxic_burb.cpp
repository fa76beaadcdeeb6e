/*
 * Plays a burp at the tail of a randomly picked fish, again and again after random waits.
 * createToxicBurb must come first, as the other methods use the group and the clip it makes. start
 * sets the timer, the timer calls doBurb, and the clip's event calls start again.
 */
#include "effects/toxic_burb.h"

#include "frame/holders.h"
#include "sheets/sheets.h"
#include "util/library.h"

namespace inkaroo {
namespace {

// Puts the foot of the burp on the group's origin.
constexpr Vec2 clipOffset{-32, -42.24};
// From a fish's centre to its tail.
constexpr double tailX = -20;

} // namespace

void ToxicBurb::createToxicBurb() {
    image = holders.fxHolder->make<Group>();
    image->blend = Blend::add;
    image->alpha = 0.85;
    image->visible = false;
    const auto set = makeSpriteSet(engine.pictures, sheets::toxicBurb(), {{"burb", 1, 40, 88 * tick, 1}});
    clip = image->add<Sprite>(set, clipOffset);
    scope.listen(clip->events, [this](SpriteEvent) { start(); }).detach();
}

void ToxicBurb::start() {
    stop();
    timer = scope.after(Ms{decoration.between(2000, 10000)}, [this] { doBurb(); });
}

void ToxicBurb::stop() {
    timer = {};
    clip->pause();
    image->visible = false;
}

void ToxicBurb::doBurb() {
    const auto school = liveFish ? liveFish() : std::vector<Ref<Node>>{};
    // Without a clip playing, no event comes to set the next wait, so the chain ends here.
    if (school.empty()) return;

    const Ref<Node> fish = decoration.pick(school);
    // The sign of the fish's xScale turns the burp the same way; the height below takes the
    // absolute value, or a mirrored fish would turn it upside down.
    const double scale = decoration.between(0.8, 1.4) * fish->xScale / fishScale;
    // At an xScale of -1 the tail lies 20 to the right of the centre, not to the left.
    image->setPosition({fish->x + tailX * fish->xScale, fish->y});
    image->setScale(scale, std::abs(scale));
    image->visible = true;
    clip->play("burb");
}

} // namespace inkaroo
