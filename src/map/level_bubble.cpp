/*
 * Shows one level on a campaign map and starts it when the hero swims in. The constructor builds a
 * numbered bubble, or a creature for the bonus game, and then adds what the saved mode asks for: a
 * pulsing badge if open, a lock if locked. The lock's signals later clear the bubble away and,
 * after a purchase, build a new one in open mode. A touch bumps a locked level; otherwise it sets
 * off the leaving animations, and the level starts when the hero has been swallowed.
 */
#include "map/level_bubble.h"

#include "effects/background_fx.h"
#include "effects/firework.h"
#include "effects/pop_in.h"
#include "frame/holders.h"
#include "map/select_screen.h"
#include "play/level_controller.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "text/fonts.h"
#include "util/library.h"
#include "util/ratio_pose.h"
#include "widgets/click_circle.h"

namespace inkaroo {
namespace {

// What sets the bubbles of the two campaigns apart. The Maya style gives no offsets, so its badge
// sits on the bubble itself.
struct BubbleStyle {
    std::string_view file;
    double numberScale = 1;
    double fireworkRadius = 0;
    // From the bubble to the badge of a level that is new, and of one that was entered before.
    Vec2 newOffset;
    Vec2 enteredOffset;
    // The two ends of the badge's pulse.
    std::array<Pose, 2> pulse;
};

constexpr BubbleStyle normalStyle{.file = "empty_bubble.png",
                                  .numberScale = 1.13,
                                  .fireworkRadius = 107.2,
                                  .newOffset = {0, -57},
                                  .enteredOffset = {30, -50},
                                  .pulse = {{{.scale = 0.8}, {.scale = 1.3}}}};
constexpr BubbleStyle mayaStyle{.file = "bubble_small.png",
                                .fireworkRadius = 80,
                                .pulse = {{{.scale = 0.5, .alpha = 0.05}, {.scale = 1, .alpha = 0.7}}}};

constexpr const BubbleStyle& styleOf(Campaign campaign) {
    return campaign == Campaign::normal ? normalStyle : mayaStyle;
}

constexpr Ms popInTime = 2500ms;
// In hit radii.
constexpr double badgeFlight = 3.6;

} // namespace

LevelBubble::LevelBubble(SelectScreen& screen, const MapLevel& place, LevelMode saved)
    : SelectItem(screen), level(place), mode(saved) {
    if (isBonusGame())
        addCreature();
    else
        addBubble();

    if (mode == LevelMode::open) showOpen();
    if (mode == LevelMode::locked) showLocked();
    // An open level is left out because showOpen has already filled tween, and a second pop-in
    // would replace the one whose end starts the breathing. A played bubble stands there at once,
    // and only its number pops in.
    if (mode == LevelMode::locked || (mode == LevelMode::played && isBonusGame()))
        tween = popIn(scope, image, popInTime, Ms{decoration.between(0, 800)});
}

bool LevelBubble::isBonusGame() const {
    return level.campaign == Campaign::maya && level.number == vodadaLevel;
}

void LevelBubble::addBubble() {
    const BubbleStyle& style = styleOf(level.campaign);
    image = holders.fxUnderInkoHolder->make<Image>(style.file, level.at);
    image->ratioScale(map.itemSize, map.itemSize);

    // The number has a holder of its own, so that it can pop in and spin away apart from the
    // bubble.
    textHolder = holders.fxUnderInkoHolder->make<Group>(level.at);
    textHolder->setScale(style.numberScale);
    text = fonts.addLevelFont({}, textHolder, std::to_string(level.number));
    textTween = popIn(scope, textHolder, popInTime, Ms{decoration.between(40, 440)});
}

// Leaves textHolder and text empty, which enter() has to allow for.
void LevelBubble::addCreature() {
    auto creature = holders.fxUnderInkoHolder->make<Sprite>(library.get(SpriteSetName::vodada), level.at);
    creature->ratioScale(0.5 * map.itemSize, 0.5 * map.itemSize);
    creature->play("wait");
    image = std::move(creature);
}

void LevelBubble::showOpen() {
    addBadge();
    // Breathing waits for the end of the pop-in, so that the two do not work on the image at once.
    tween = popIn(scope, image, popInTime, 100ms, [this] { breathing = breathe(scope, image); });
    links.background_fx.showBubbleCloud(level.at, 10, 30, holders.fxHolder);
}

void LevelBubble::showLocked() {
    lock.emplace(context(), links, scope, level, map.itemSize);
    scope.listen(lock->exploded, [this] { makeWayForRock(); }).detach();
    scope.listen(lock->bought, [this] { showBought(); }).detach();
}

// The image stays, almost invisible, because later steps still use it; the number goes at once. If
// the level is bought, addBubble replaces both.
void LevelBubble::makeWayForRock() {
    image->alpha = 0.01;
    text = {};
}

void LevelBubble::showBought() {
    // From here on react() enters the level instead of bumping the lock.
    mode = LevelMode::open;
    addBubble();
    addBadge();
}

void LevelBubble::addBadge() {
    const BubbleStyle& style = styleOf(level.campaign);
    // True once enter() has saved the key. A level entered before gets the other badge, and
    // neither the firework nor the hand.
    const bool entered = database.load(keys::showAttention(level.campaign, level.number));
    newlogo = holders.fxUnderInkoHolder->make<Image>(entered ? "catchnew.png" : "new.png",
                                                     level.at + (entered ? style.enteredOffset : style.newOffset));
    newlogo->setScale(0.01);
    // Even legs head for the second pose and odd ones for the first: the normal badge grows from
    // 0.01 to 1.3, shrinks to 0.8 and grows again, all times the item size. The style may be
    // captured by reference because it is a constant that outlives this call.
    badgeMotion = repeatLegs(scope, newlogo, [this, &style](int leg) {
        return badgeLeg(decoration, ratioPose(engine, leg % 2 == 0 ? style.pulse[1] : style.pulse[0], map.itemSize),
                        900ms);
    });
    map.camera.pin(newlogo);
    if (entered) return;

    links.firework.addParticles(10, level.at, style.fireworkRadius, holders.fx2Holder);
    // The tapping hand points out only the first level, and only until it has been entered.
    if (level.number == 1) links.click_circle.addHand(level.at, 3000ms);
}

double LevelBubble::size() const {
    return map.itemSize;
}

std::optional<MapBounce> LevelBubble::react() {
    if (mode == LevelMode::locked) {
        lock->bump();
        sound_engine.playSound("cartoonJump");
        return MapBounce::bump;
    }
    enter();
    return MapBounce::levelEntered;
}

void LevelBubble::enter() {
    // Only an open level shows a badge that depends on this key, so a played one need not save it.
    if (mode == LevelMode::open) database.save(keys::showAttention(level.campaign, level.number), true);

    if (newlogo) {
        // The badge is knocked away in the direction the hero points: with a hit radius of 50 it
        // flies 180. Its tween takes over the handle of the pulse, which would otherwise go on
        // scaling the badge.
        const Vec2 away = polar(links.inko.image->rotation, badgeFlight * map.layout.hitRadius);
        badgeMotion =
            scope.tween(newlogo, {.position = newlogo->position() + away, .scale = 3, .rotation = 160, .alpha = 0.01},
                        {300ms, Ease::easeOut});
    }
    // The bonus creature has no number to spin away.
    if (textHolder)
        textTween = scope.tween(textHolder, {.scale = 0.0001, .rotation = 720}, {490ms, Ease::easeIn},
                                [this] { textHolder->visible = false; });
    // Stopped before swallowHero takes over the image.
    breathing = {};
    // The level is announced before the animation and started by the callback at its end.
    links.game_main.foreseeLevel(level.number);
    tween = swallowHero(image, [this] { links.game_main.startLevel(level.number); });
}

} // namespace inkaroo
