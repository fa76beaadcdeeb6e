/*
 * Runs the swimming lesson as a chain of steps, each started by the end of the one before. Once
 * the hero is inside the circle the first bubble comes, its pop brings the second, and that one's
 * pop the last four. `popped` tells which step is due, and `stepTimer` holds the delayed help, or
 * the delayed finish, of the current step. After the last pop the lesson is saved as done and
 * `learnt` is called.
 */
#include "map/move_tutorial.h"

#include "actors/hero.h"
#include "frame/settings.h"
#include "map/map_links.h"
#include "play/level_controller.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "widgets/click_circle.h"
#include "widgets/help_star.h"

namespace inkaroo {
namespace {

constexpr Vec2 firstTarget{532, 227};
constexpr Vec2 secondTarget{90, 308};
constexpr std::array<Vec2, 4> lastTargets{{{116, 646}, {436, 750}, {552, 402}, {324, 574}}};

} // namespace

MoveTutorial::MoveTutorial(const Context& context, const MapLinks& neighbours, Callback onLearnt)
    : GameObject(context), links(neighbours), learnt(std::move(onLearnt)) {}

void MoveTutorial::start() {
    links.help_star.init("hi there! lets tap the circle!", {.delay = 7000ms, .scale = 0.8});
    links.click_circle.addClickCircle(circleAt);
    // Either can come last, the circle's landing or the hero's arrival, so both lead to the same
    // check.
    circleLanded = scope.listen(links.click_circle.landed, [this] { checkCircle(); });
    heroSettled = scope.listen(links.game_main.mapHeroSettled, [this](Vec2) { checkCircle(); });
    links.game_main.nextMoveLevelSelect();
}

void MoveTutorial::checkCircle() {
    if (!links.click_circle.holds(links.inko.image->position())) return;
    // Both listeners go once the check succeeds, or a later arrival could start the first bubble
    // again.
    circleLanded = {};
    heroSettled = {};
    links.click_circle.hideClickCircle();
    links.game_main.nextMoveLevelSelect();
    sound_engine.playSound("drip");

    links.inko.setMode(HeroMode::waitMove);
    links.help_star.stop();
    addGuidedBubble(firstTarget, [this] {
        links.help_star.init("stop fooling around and pop the bubble!", {.delay = 8000ms, .scale = 0.77});
    });
}

// A player who is slow to pop it gets the circle and the hand again.
void MoveTutorial::addGuidedBubble(Vec2 target, Callback onCircle) {
    addFishBubble(target);
    sound_engine.playSound("zoomOut");
    // Kept in `stepTimer` so that a pop can cancel it: whoever pops the bubble within two seconds
    // sees neither circle nor extra help.
    stepTimer = scope.after(2000ms, [this, target, then = std::move(onCircle)] {
        links.click_circle.addClickCircle(target, 3000ms);
        if (then) then();
    });
}

void MoveTutorial::addFishBubble(Vec2 target) {
    // Bubbles are added to the roster as their step begins, so its size is 1, then 2, then 6.
    FishBubble& bubble = fishBubbles.add(context(), links, target);
    scope.listen(bubble.popped, [this] { onPopped(); }).detach();
}

void MoveTutorial::onPopped() {
    // This must come before the next step, which puts its own timer into the same handle.
    stepTimer = {};
    ++popped;
    if (popped == 1) {
        links.help_star.stop();
        links.help_star.init("now that one!", {.delay = 4000ms});
        links.click_circle.hideClickCircle();
        // No callback is needed here, as the help for this bubble was set just above.
        addGuidedBubble(secondTarget);
    } else if (popped == 2) {
        addLastBubbles();
    } else if (popped == fishBubbles.size()) {
        // Pops three to five pass through without effect, and the sixth equals the roster's size.
        // The mode is saved before the short wait, so leaving during it doesn't bring the lesson
        // back.
        database.save(keys::levelSelectMode, LevelSelectMode::normal);
        stepTimer = scope.after(300ms, [this] { finish(); });
    }
}

void MoveTutorial::addLastBubbles() {
    // The second bubble's circle may still be showing if its pop came late.
    links.click_circle.hideClickCircle();
    links.help_star.init("accelerate your brain!!");
    links.help_star.init("pop all the bubbles!", {.delay = 10000ms, .scale = 0.83});
    scope.after(1000ms, [this] { sound_engine.playSound("pearlCatched"); }).detach();
    sound_engine.playSound("zoomOut");
    for (const Vec2 target : lastTargets) addFishBubble(target);
}

void MoveTutorial::finish() {
    for (const char* sound : {"applause2", "ghost", "fly"}) sound_engine.playSound(sound);
    // The levels are added by this call, before the help that tells the player to tap one.
    learnt();
    links.help_star.init("your brain is ready for level one!", {.scale = 0.82});
    links.help_star.init("dude. tap the level bubble!", {.delay = 12000ms, .scale = 0.82});
}

} // namespace inkaroo
