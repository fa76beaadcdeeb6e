/*
 * Flies the bird through one ride as a chain in which the end of each step starts the next. In the
 * middle, the hero's image becomes a child of the bird, so that it follows the loop and both
 * flights without being moved itself, until the drop gives it back to the world. What differs
 * between the two directions comes from a constant `TaxiRoute`. `leftMap` and `landed` tell the
 * owner when to swap the maps and when to show the new one.
 */
#include "map/taxi_ride.h"

#include "actors/hero.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "services/sound_engine.h"
#include "util/library.h"
#include "util/ratio_pose.h"

#include <algorithm>

namespace inkaroo {

struct TaxiRoute {
    Pose waiting;
    // The bird's rotation: 0 flies up the screen, 180 down.
    double heading = 0;
    // The hero, in the bird's own units.
    Pose seat;
    // In the bird's units too, so the bird's rotation counts: on the way to Maya, 70 below the
    // hover height of 760 is 830, the height of `landing`, while the bird that faces down needs
    // -70 for the same direction.
    Pose dropped;
    // 1 loops clockwise.
    double turn = 1;
    // The bird leaves both maps toward this height.
    double exitY = 0;
    Vec2 entry;
    double hoverY = 0;
    Ms flyInTime{};
    Timing departure;
    // Whether it grows back into its own shape as it leaves.
    bool departsInProportion = false;
    // The bird may have moved on by then, so this is not reckoned from it.
    Vec2 landing;
    Ms pauseBeforeMap{};
};

namespace {

constexpr double aboveScreen = -400;
constexpr double belowScreen = screenH + 400;

constexpr TaxiRoute toMaya{.waiting = {.position = Vec2{-300, 680}, .scale = 3, .rotation = 90},
                           .heading = 0,
                           .seat = {.position = Vec2{0, -25}},
                           .dropped = {.y = 70, .scale = 0.5},
                           .turn = 1,
                           .exitY = aboveScreen,
                           .entry = {240, belowScreen},
                           .hoverY = 760,
                           .flyInTime = 3000ms,
                           .departure = {2000ms, Ease::easeIn, 500ms},
                           .departsInProportion = false,
                           .landing = {240, 830},
                           .pauseBeforeMap = 1200ms};
constexpr TaxiRoute toNormal{.waiting = {.position = Vec2{screenW + 300, 680}, .scale = 3, .rotation = 270},
                             .heading = 180,
                             .seat = {.position = Vec2{5, -8}, .rotation = 90},
                             .dropped = {.y = -70, .scale = 0.75},
                             .turn = -1,
                             .exitY = belowScreen,
                             .entry = {screenHalfW, aboveScreen},
                             .hoverY = screenHalfH,
                             .flyInTime = 2000ms,
                             .departure = {800ms, Ease::easeIn, 300ms},
                             .departsInProportion = true,
                             .landing = {320, 550},
                             .pauseBeforeMap = 200ms};

// The loop begins and ends at its left.
constexpr Vec2 grabPoint{screenHalfW, screenHalfH + 40};
constexpr double loopRadius = 100;
constexpr double loopEnd = 540;
constexpr double angularAcceleration = 0.15;
constexpr double topAngularSpeed = 5;
constexpr double carryingScale = 1.2;
// Its head turns aside only where a rider on its back would hide it.
constexpr std::string_view lookingAhead = "fly";
constexpr std::string_view lookingAside = "carry";

} // namespace

TaxiRide::TaxiRide(const Context& context, Hero& passenger, Campaign destination)
    : GameObject(context), inko(passenger), route(destination == Campaign::maya ? toMaya : toNormal),
      bird(holders.textHolder->make<Group>()) {
    sprite = bird->add<Sprite>(library.get(SpriteSetName::vedudiza));
    sprite->play(lookingAhead);
    route.waiting.applyTo(*bird);
    sound_engine.playSound("swish");
    flight = scope.tween(bird, {.position = grabPoint, .scale = carryingScale, .rotation = route.heading},
                         {1210ms, Ease::easeOut, 800ms}, [this] { grab(); });
}

void TaxiRide::grab() {
    // A tween still running on the hero would go on moving it inside the bird's units.
    inko.tween = {};
    // Divided by the bird's own scale, which multiplies it once the hero is its child, so the hero
    // keeps its size on the screen.
    inko.image->setScale(inko.image->xScale / carryingScale, inko.image->yScale / carryingScale);
    bird->insert(inko.image);
    route.seat.applyTo(*inko.image);
    look(lookingAside);

    sound_engine.playSound("good");
    sound_engine.playMusic("music_ingame_2");
    flight = scope.tweenFrom(bird, {.scale = 0.7}, {2500ms, Ease::easeOutElastic});
    looping = scope.eachFrame([this] { loop(); });
}

// The position is set before the angle grows. The speed climbs by 0.15 degrees a frame and reaches
// its top of 5 in the 35th, so the 360 degrees from 180 to 540 take 90 frames.
void TaxiRide::loop() {
    bird->setPosition(grabPoint + Vec2{loopRadius, 0} + polar(angle * route.turn, loopRadius));
    // At 180 degrees this is the plain heading; a quarter turn later, at 270, the bird to Maya has
    // turned by 90 and so still faces along the circle.
    bird->rotation = route.heading + (angle - 180) * route.turn;
    angle += angularSpeed;
    angularSpeed = std::min(angularSpeed + angularAcceleration, topAngularSpeed);
    if (angle > loopEnd) flyOff();
}

void TaxiRide::flyOff() {
    looping = {};
    sound_engine.playSound("fly");
    // The last step overshoots 540, ending at 544.15, and the tween below leaves x and rotation
    // alone, so both are set exactly here.
    Pose{.position = grabPoint, .rotation = route.heading}.applyTo(*bird);
    flight = scope.tween(bird, {.y = route.exitY, .scale = 2.7}, {2000ms}, [this] {
        leftMap.emit();
        flyIn();
    });
}

void TaxiRide::flyIn() {
    ratioPose(engine, {.position = route.entry, .scale = 4}).applyTo(*bird);
    flight =
        scope.tween(bird, {.y = route.hoverY, .scale = 1}, {route.flyInTime, Ease::easeOut}, [this] { dropHero(); });
}

void TaxiRide::dropHero() {
    // The drop takes 500 ms, but the bird to the normal map sets off after 300, with the hero
    // still on it.
    inko.tween = scope.tween(inko.image, route.dropped, {500ms, Ease::easeOutBounce}, [this] { land(); });
    const Pose away{.y = route.exitY, .scale = 3};
    flight = scope.tween(bird, route.departsInProportion ? ratioPose(engine, away) : away, route.departure,
                         [this] { leave(); });
}

// The hero is handed back first, as the landing pose is in the world's units and would otherwise
// be taken in the bird's.
void TaxiRide::land() {
    releaseHero();
    look(lookingAhead);
    Pose{.position = route.landing, .rotation = 270}.applyTo(*inko.image);
    settings.userData.inkoLevelSelect = route.landing;
    scope.after(route.pauseBeforeMap, [this] { landed.emit(); }).detach();
}

// Whatever cut the drop short, the hero is set down before the bird goes, and the new map is still built.
void TaxiRide::leave() {
    // After an ordinary drop the hero is off the bird by now, so land() does not run again and
    // `landed` goes out once.
    if (carrying()) land();
    bird = {};
}

bool TaxiRide::carrying() const {
    return bird && inko.image->parent() == bird;
}

void TaxiRide::releaseHero() {
    if (carrying()) holders.inkoHolder->insert(inko.image);
}

// The wings beat on where they were.
void TaxiRide::look(std::string_view sequence) {
    if (!sprite || sprite->sequence() == sequence) return;
    const int frame = sprite->frame();
    sprite->play(sequence);
    sprite->setFrame(frame);
}

} // namespace inkaroo
