/*
 * Plays the hero's set pieces, the longer ones as chains in which the end of one tween starts the
 * next step. On the way into the chest, image moves into the chest's clipGroup, and from then on
 * its position and scale are relative to that group. The tweens share one field, so stop() breaks
 * a chain at whichever stage it has reached.
 */
#include "actors/hero.h"

#include "actors/chest.h"
#include "frame/holders.h"

// The hero's set pieces: the dance into the chest, and its poses on the maps and screens.
namespace inkaroo {
namespace {

constexpr Vec2 aboveChest{0, -30};
// Counted inside clipGroup, unlike aboveChest. With the chest at scale 0.8 and the group at rest
// at -30, it lies 0.8 * (-30 - 5) = -28 from the chest, close to the -30 where the swim ended, so
// the change of parent hardly shows.
constexpr Vec2 seatInChest{0, -5};
constexpr double buyPopUpX = 236;

} // namespace

void Hero::waitOnChest() {
    comeToRest();
    swimOntoChest(links.chest.image->position(), 1000ms);
}

void Hero::swimOntoChest(Vec2 chestAt, Ms time) {
    image->rotation = headUp;
    tween =
        scope.tween(image, {.position = chestAt + aboveChest}, {time, Ease::easeOutElastic}, [this] { followChest(); });
}

// From here on it shares the chest's bob, recoil and flight, but keeps its own size.
void Hero::followChest() {
    const Chest& chest = links.chest;
    if (image->parent() == chest.clipGroup) return;
    // A chest scale of 0.8 gives 1.25 here, and the two multiply to 1.
    image->setScale(1 / chest.image->xScale, 1 / chest.image->yScale);
    image->setPosition(seatInChest);
    chest.clipGroup->insert(image);
}

void Hero::finish(Callback onDone) {
    clearEnterframeTweens();
    const bool seated = currentMode == HeroMode::waitFinish;
    const Ms approach = seated ? 1ms : 400ms;
    // A waiting hero is seated at once, even if its swim was cut short above, and leaps after 301
    // ms; otherwise it swims for 400 ms and leaps at 700 ms.
    if (seated)
        followChest();
    else
        swimOntoChest(links.chest.position(), approach);

    currentMode = HeroMode::finish;
    setAnimMode(HeroAnim::dance);
    breathTimer = {};
    finishEvent.emit(links.chest.image->position());
    danceTimer = scope.after(approach + 300ms, [this, done = std::move(onDone)] { leapIntoChest(done); });
}

void Hero::leapIntoChest(Callback onDone) {
    const auto endFinish = [this, done = std::move(onDone)] {
        done();
        setVisibleFalse();
    };
    // From head up at -90 the hero makes half a turn to -270 and another to -450, and so lands
    // upright.
    tween = scope.tween(image, {.y = -160, .scale = 2.4, .rotation = -270}, {300ms, Ease::easeOut}, [this, endFinish] {
        tween = scope.tween(image, {.y = -10, .scale = 0.9, .rotation = -450}, {380ms, Ease::easeIn}, endFinish);
    });
}

void Hero::levelBounceTween(MapBounce kind, Vec2 to) {
    // Clearing the bubble list as well would drop the queued moves that a bump goes on with.
    stop();
    const auto landed = [this, kind] {
        setMode(HeroMode::waitMove);
        if (kind == MapBounce::bump) nextMove();
    };
    if (kind == MapBounce::levelEntered) {
        const Pose swallowed{.position = to, .scale = 0.001, .rotation = 900};
        tween = scope.tween(image, swallowed, {500ms, Ease::easeInElasticTweeked}, landed);
    } else {
        currentMode = HeroMode::bouncing;
        tween = scope.tween(image, {.position = to}, {500ms, Ease::easeOutElastic}, landed);
    }
    animation.rumble();
    setAnimMode(HeroAnim::idle);
}

void Hero::resetGameSelect() {
    holders.textHolder->insert(image);
    Pose{.x = -240, .xScale = 2.4, .yScale = 2.2, .rotation = 0}.applyTo(*image);
    image->visible = true;
    animation.hold("swim", 4, HeroAnim::swim);
}

void Hero::moveGameSelect(double y) {
    image->y = y + 20;
    tween = scope.tween(image, {.x = screenW + 200}, {400ms});
}

void Hero::dropIntoBuyPopUp() {
    comeToRest();
    holders.loaderHolder->insert(image);
    Pose{.x = buyPopUpX, .y = -200, .rotation = headUp}.applyTo(*image);
    tween = scope.tween(image, {.y = 508, .scale = 2}, {1100ms, Ease::easeOutBounce});
    resetEvent.emit();
}

void Hero::leapToTaxi() {
    clearEnterframeTweens();
    animation.hold("cry", 1, HeroAnim::none);
    tween = scope.tween(image, {.y = -400, .scale = 4, .rotation = -720}, {1100ms, Ease::easeOut}, [this] {
        if (decoration.oneIn(2)) animation.hold("bored", 4, HeroAnim::none);
        holders.textHolder->insert(image);
        // A rotation of -810 is two full turns from -90, so the hero arrives head up.
        tween = scope.tween(image, {.position = screenCentre, .scale = 1.2, .rotation = -810}, {900ms, Ease::easeIn});
    });
    resetEvent.emit();
}

} // namespace inkaroo
