/*
 * Runs a level's chest from growing in under its lock to flying off. Targets add to energy, the
 * two checkFishHit() calls take it down, and the landing that brings it to 0 leads through
 * doOpenChest() and setMode() to open(). The outer image carries place and flight while clipGroup
 * inside it takes the recoil, so both can be tweened at once. onCreate() has to run before
 * reset(), which uses the nodes it makes and leaves energy as it was.
 */
#include "actors/chest.h"

#include "effects/background_fx.h"
#include "effects/water_wobble.h"
#include "frame/holders.h"
#include "frame/result_vars.h"
#include "services/sound_engine.h"
#include "sheets/sheets.h"
#include "store/database.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr Vec2 clipRest{0, -30};
constexpr double fullScale = 0.8;
constexpr int openingBubbles = 8;
// How long the player is left to find the open chest alone.
constexpr Ms fingerDelay = 7000ms;

// The sequences below count places in this list, not numbers on the sheet. Places 38 to 79 hold
// frames 38 up to 59 and then 58 down to 39, so the glow runs forth and back and loops without a
// jump; places 80 to 84 hold frames 60 to 64.
SpriteSetRef chestSet(Pictures& pictures) {
    std::vector<int> frames;
    for (int frame = 1; frame <= 59; ++frame) frames.push_back(frame);
    for (int frame = 58; frame >= 39; --frame) frames.push_back(frame);
    for (int frame = 60; frame <= 64; ++frame) frames.push_back(frame);
    return makeSpriteSet(pictures, sheets::chest(),
                         {
                             {.name = "chestOpening", .first = 1, .count = 37, .duration = 37 * tick, .loops = 1},
                             {.name = "chestGlowing", .first = 38, .count = 42, .duration = 42 * 5 * tick},
                             {.name = "chestClosing", .first = 80, .count = 5, .duration = 5 * 2 * tick, .loops = 1},
                         },
                         frames);
}

} // namespace

std::string_view toText(ChestMode mode) {
    switch (mode) {
    case ChestMode::waitOpen: return "waitOpen";
    case ChestMode::open: return "open";
    case ChestMode::opened: return "opened";
    case ChestMode::ended: return "ended";
    case ChestMode::close: return "close";
    }
    return {};
}

Chest::Chest(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

void Chest::onCreate() {
    image = holders.fxUnderInkoHolder->make<Group>(Vec2{parkedX, 0});
    image->visible = false;
    clipGroup = image->add<Group>(clipRest);
    clip = clipGroup->add<Sprite>(chestSet(engine.pictures));
    lock = clipGroup->add<Image>("lock_chest.png", Vec2{-1, 54});
    lock->setScale(1.1);
    // The closing clip also ends, so the name is checked, or a closed chest would start to glow.
    const auto glowWhenOpen = [this](SpriteEvent event) {
        if (event == SpriteEvent::end && clip->sequence() == "chestOpening") clip->play("chestGlowing");
    };
    scope.listen(clip->events, glowWhenOpen).detach();
}

void Chest::reset(Vec2 at) {
    onStop();
    currentMode = ChestMode::waitOpen;
    clip->prepare("chestOpening");
    clipGroup->setPosition(clipRest);
    lock->visible = true;
    if (particleList.empty()) particleList = links.particle_methods.lockAndChains();

    growAt(at, {4000ms, Ease::easeOutElastic, 1000ms});
    wobble = initWaterWobble(scope, image);
}

void Chest::popUpAt(Vec2 at) {
    growAt(at, {1500ms, Ease::easeOutElastic});
}

void Chest::growAt(Vec2 at, const Timing& timing) {
    home = at;
    holders.fxUnderInkoHolder->insert(image);
    Pose{.position = at, .scale = 0.01, .rotation = 0}.applyTo(*image);
    image->visible = true;
    tween = scope.tween(image, {.scale = fullScale}, timing);
}

void Chest::onStop() {
    stopFinger();
    stopWobble();
    tween = {};
    clipTween = {};
    breathTimer = {};
    clip->pause();
    pearlHost.endCircling.emit();
}

// With three targets, the first two beaten take energy from 3 to 1 and answer false; the third
// answers true and leaves it at 1, for its landing to take to 0.
bool Chest::checkFishHit() {
    // The last target stays counted until it lands.
    if (energy == 1) return true;
    --energy;
    return false;
}

void Chest::checkFishHit(Vec2 step) {
    // Throws the clip against the step by twice its length: a step of {4, -10} puts it at {-8,
    // -10}, from where it springs back to {0, -30}.
    clipGroup->setPosition(clipRest - step * 2);
    clipTween = scope.tween(clipGroup, {.position = clipRest}, {2500ms, Ease::easeOutElastic});
    if (--energy > 0) {
        sound_engine.playSound("pok");
        return;
    }
    doOpenChest(step);
    sound_engine.playOneOf("hit", 2);
}

void Chest::doOpenChest(Vec2 step) {
    setMode(ChestMode::opened);
    lock->visible = false;
    links.particle_methods.initFall(particleList, image->position(), {step.x, -std::abs(step.y)});
    sound_engine.playSound("gateOpen");
}

void Chest::setMode(ChestMode mode) {
    if (std::exchange(currentMode, mode) == mode) return;
    if (mode == ChestMode::opened) open();
    if (mode == ChestMode::close) close();
}

void Chest::open() {
    clip->play("chestOpening");
    pearlHost.startCircling.emit(home);
    // Each call shows a bubble and replaces breathTimer, so eight rise at once but a single chain
    // goes on.
    for (int i = 0; i < openingBubbles; ++i) breathe();
    sound_engine.playSound("cinemaSwoosh");

    // Level 1 points at once in the normal campaign and not at all in another; the other levels
    // wait for the delay.
    if (links.result_vars.currentLevel != 1)
        fingerTimer = scope.after(fingerDelay, [this] { startFinger(); });
    else if (database.campaign() == Campaign::normal)
        startFinger();
}

void Chest::close() {
    stopFinger();
    stopWobble();
    breathTimer = {};
    clip->play("chestClosing");
    // A hero seated in clipGroup is carried along by this flight of image. growAt() later restores
    // the holder, scale and rotation.
    holders.inkoHolder->insert(image);
    tween = scope.tween(image, {.y = -200, .scale = 3, .rotation = 720}, {1400ms, Ease::easeIn});
    pearlHost.endCircling.emit();
}

void Chest::breathe() {
    links.background_fx.showBreathBubble(image->position(), {.frame = 2});
    breathTimer = scope.after(Ms{decoration.integer(1, 700)}, [this] { breathe(); });
}

void Chest::startFinger() {
    finger = addPointingFinger(scope, holders, image->position() + Vec2{-15, -85}, image->y - 130);
}

void Chest::stopFinger() {
    finger = {};
    fingerTimer = {};
}

} // namespace inkaroo
