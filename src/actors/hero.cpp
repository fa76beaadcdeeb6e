/*
 * Keeps the hero's state and switches it between modes, from standing ready to sitting in a cannon
 * or holding a gun. createSheet() and onCreate() come first, then reset(), which clears what the
 * last level or map left and tells the listeners. setMode() records a mode and starts the
 * animation or set piece that some modes have, while the cannon and gun functions write
 * currentMode themselves. What moves image is held in a few fields that stop() drops together.
 */
#include "actors/hero.h"

#include "effects/background_fx.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "services/sound_engine.h"
#include "store/database.h"

namespace inkaroo {
namespace {

// How large and how fast the hero is.
struct Build {
    double scale;
    // In units a frame.
    double speed;
};

constexpr Build levelBuild{.scale = 1, .speed = 14};

constexpr Build buildOn(MapType map) {
    switch (map) {
    case MapType::normal: return {.scale = 0.75, .speed = 6};
    case MapType::maya: return {.scale = 0.55, .speed = 4};
    case MapType::shopMain: return {.scale = 1.5, .speed = 14};
    default: return {.scale = 1.15, .speed = 10};
    }
}

} // namespace

std::string_view toText(HeroMode mode) {
    switch (mode) {
    case HeroMode::waitMove: return "waitMove";
    case HeroMode::moving: return "moving";
    case HeroMode::inCannon: return "inCannon";
    case HeroMode::gun: return "gun";
    case HeroMode::waitFinish: return "waitFinish";
    case HeroMode::finish: return "finish";
    case HeroMode::cry: return "cry";
    case HeroMode::hitted: return "hitted";
    case HeroMode::killed: return "killed";
    case HeroMode::bouncing: return "bouncing";
    case HeroMode::idle: return "idle";
    case HeroMode::addToBuyPopUp: return "addToBuyPopUp";
    case HeroMode::addToTaxi: return "addToTaxi";
    }
    return {};
}

Hero::Hero(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

void Hero::createSheet() {
    image = holders.inkoHolder->make<Group>(Vec2{parkedX, 0});
    group = image->add<Group>();
    animation.createSheet(group);
}

void Hero::onCreate(MoveSource& source) {
    moveSource = &source;
}

void Hero::reset(HeroType type, std::optional<Vec2> at) {
    clearEnterframeTweens();
    role = type;
    attachment = {};
    stepsUntilTrailBubble = 0;
    // stop() leaves the recoil running, so it is dropped here and the body put back in the middle;
    // cut off halfway, it would stay beside the hero's centre.
    groupTween = {};
    group->x = 0;

    const Build build = type == HeroType::gameplay ? levelBuild : buildOn(database.levelType());
    speed = build.speed;
    holders.inkoHolder->insert(image);
    const Vec2 position = at.value_or(settings.userData.inkoLevelSelect);
    Pose{.position = position, .scale = build.scale, .rotation = headUp}.applyTo(*image);
    // Has to come before the first breath, which shows no bubble for a hidden hero.
    image->visible = true;
    initNewBreahtBubble();

    // Written directly, as setMode() would let an earlier hit play on instead of turning idle.
    currentMode = HeroMode::waitMove;
    setAnimMode(HeroAnim::idle);
    cannonEvent.emit(Passage::exit);
    gunEvent.emit(Passage::exit);
    resetEvent.emit();
}

void Hero::setMode(HeroMode mode) {
    // The boss's win makes the level and the hero's own flight each cry out in one frame: one voice is enough.
    if (mode == HeroMode::cry && currentMode == HeroMode::cry) return;
    currentMode = mode;
    switch (mode) {
    case HeroMode::waitMove:
        // A hit plays out, and then turns idle by itself.
        if (animationMode() != HeroAnim::hit) setAnimMode(HeroAnim::idle);
        break;
    case HeroMode::idle: comeToRest(); break;
    case HeroMode::cry:
        setAnimMode(HeroAnim::cry);
        sound_engine.playSound(decoration.pick({"no", "cry"}));
        break;
    case HeroMode::waitFinish: waitOnChest(); break;
    case HeroMode::addToBuyPopUp: dropIntoBuyPopUp(); break;
    case HeroMode::addToTaxi: leapToTaxi(); break;
    default: break;
    }
}

void Hero::setVisibleFalse() {
    image->visible = false;
    clearEnterframeTweens();
    visibleFalseEvent.emit();
}

// Breathing and the body's recoil go on, since breathTimer and groupTween are left alone.
void Hero::stop() {
    tween = {};
    rotTween = {};
    danceTimer = {};
    motion.running = {};
}

void Hero::clearEnterframeTweens() {
    stop();
    clearBubbleList();
}

void Hero::clearBubbleList() {
    settings.clearBubbleList.emit();
}

void Hero::comeToRest() {
    clearEnterframeTweens();
    setAnimMode(HeroAnim::idle);
}

void Hero::initNewBreahtBubble() {
    if (image->visible) {
        const Vec2 from = attachment ? attachment->levelPosition() : image->position();
        links.background_fx.showBreathBubble(from, {.frame = 2, .size = image->xScale, .parent = holders.inkoHolder});
    }
    // Set again even while the hero is hidden, so that the bubbles return by themselves once it
    // shows; finish() ends the chain by clearing the timer.
    breathTimer = scope.after(Ms{decoration.integer(701, 2200)}, [this] { initNewBreahtBubble(); });
}

void Hero::enterCannon(Attachment& cannon) {
    currentMode = HeroMode::inCannon;
    clearEnterframeTweens();
    attachment = cannon;
    setAnimMode(HeroAnim::inCannon);
    cannonEvent.emit(Passage::enter);
}

void Hero::shootFromCannon() {
    // The count belongs to one flight; bounces left from an earlier one would make bouncedOut()
    // true too soon.
    motion.jellyBounces = 0;
    initBounceMove();
    cannonEvent.emit(Passage::exit);
    setAnimMode(HeroAnim::cannonShot);
}

void Hero::takeGun(HeldGun& weapon, Vec2 at) {
    currentMode = HeroMode::gun;
    gunEvent.emit(Passage::enter);
    // Drops whatever runs in tween, so it has to come before the glide below, which uses the same
    // field.
    comeToRest();
    attachment = weapon;
    tween = scope.tween(image, {.position = at}, {400ms, Ease::easeOutElastic});
}

void Hero::releaseGun() {
    // Sent before the weapon is let go, while heldGun() still finds it.
    gunEvent.emit(Passage::exit);
    attachment = {};
}

// Null when nothing is attached, and also when the attachment is no HeldGun, such as a cannon.
HeldGun* Hero::heldGun() const {
    return dynamic_cast<HeldGun*>(attachment.get());
}

} // namespace inkaroo
