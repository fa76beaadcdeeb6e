/*
 * Moves the boss along its path and decides whether a touch hurts the hero or the boss. `motion`
 * holds the running task, and each phase puts its successor there: circling, flying off after a
 * punch, waiting out of sight, coming back to the point of the punch, and, once beaten, shrinking
 * like a balloon. `mode` lets touches count just while it circles. Chances that steer the boss
 * come from `rules`, those for sound and looks from `decoration`.
 */
#include "objects/boss.h"

#include "actors/hero.h"
#include "effects/background_fx.h"
#include "frame/holders.h"
#include "hud/energy_bars.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double kick = -5;
constexpr double unscaledHalfW = 0.45 * 256;
constexpr int punchFlashes = 5;
// On average.
constexpr int framesPerReversal = 175;
constexpr int balloonFramesPerReversal = 80;

// Where the hero must be, in degrees from the way the boss faces, for a touch to be a punch.
constexpr double faceFrom = -48;
constexpr double faceTo = 33;

constexpr double punchSpeed = 22;
constexpr double punchBackSpeed = 17;
constexpr double punchBackSpin = 5;
// More than half of a 17-unit step, so the returning boss cannot jump over its home between two
// frames.
constexpr double homeDistance = 20;
constexpr Rect inSight = Rect::around(screenCentre, contentSize * 2);
// Both are divided by the square of the boss's level.
constexpr double backTime = 600;
constexpr double backRandomTime = 1200;

constexpr double balloonSpeed = 5;
constexpr double balloonShrink = 0.99;
constexpr double deflatedScale = 0.2;
constexpr Rect balloonArea{30, 50, 580, 880};
constexpr double homingAccel = 0.02;

double scaleOf(const BossEntry& entry) {
    return 1 + entry.bossLevel / 6.0;
}

// In a corner only one axis is held back in a frame.
Vec2 keptInBalloonArea(Vec2 point) {
    const double x = std::clamp(point.x, balloonArea.x, balloonArea.right());
    // A point at (20, 1000) becomes (30, 1000) in this frame; y is brought to 930 in a later one,
    // when x needs no holding.
    return {x, x == point.x ? std::clamp(point.y, balloonArea.y, balloonArea.bottom()) : point.y};
}

} // namespace

BossItem::BossItem(LevelObjects& level, const BossEntry& entry)
    : Target(level, entry.pathPoint(entry.degrees), kick), halfW(unscaledHalfW * scaleOf(entry)), path(entry),
      clip(image->add<Sprite>(library.get(SpriteSetName::boss))) {
    image->setScale(scaleOf(entry));
    image->rotation = entry.rot;
    if (entry.plaster >= 1) image->add<Image>("boss_plaster.png", Vec2{-60, -50});
    if (entry.plaster >= 2) image->add<Image>("boss_plaster2.png", Vec2{-50, 40});
    // One flash for each of the first five punches; doInkoPunch() takes them from the back, and
    // later punches show none.
    for (int flash = 0; flash < punchFlashes; ++flash) hitList.push_back(hit.onAdd(3));
    setAnimation(Face::normal);
    motion = scope.eachFrame([this] { moving(); });
}

// The grin plays on into the normal face.
void BossItem::setAnimation(Face face) {
    clip->prepare("all");
    clip->setFrame(static_cast<int>(face));
    if (face == Face::grin) clip->play();
}

// Steps the speed toward `maxrot` and leaves it alone within one step of it, so it does not
// jitter: at 2.5, with a step of 0.5 and a `maxrot` of 3, neither test holds. After `maxrot`
// changes sign, the speed passes through zero by the same steps.
void BossItem::spin(double accel) {
    if (path.rotspeed + accel < path.maxrot)
        path.rotspeed += accel;
    else if (path.rotspeed - accel > path.maxrot)
        path.rotspeed -= accel;
    image->rotation = withinOneTurn(image->rotation + path.rotspeed);
}

void BossItem::moving() {
    image->setPosition(path.pathPoint(path.degrees));
    path.degrees = withinOneTurn(path.degrees + path.rotationspeed);
    spin(path.rotaccel);
    if (rules.oneIn(framesPerReversal)) path.maxrot = -path.maxrot;
}

void BossItem::checkCollision() {
    if (mode != Mode::normal) return;
    const double angle = getVectorRot(inko.image->position() - image->position());
    // Within a half turn, so that a hero just across 0 degrees from the face punches it as it would anywhere else.
    const double offFace = wrapDegrees(angle - image->rotation);
    // With the boss turned to 350 degrees and the hero at 10, the difference of -340 wraps to 20
    // and counts as a punch. A hero in another mode than `moving` is hit even in front of the
    // face.
    if (inko.mode() == HeroMode::moving && offFace > faceFrom && offFace < faceTo)
        doInkoPunch(angle);
    else
        hitInko(angle);
}

void BossItem::hitInko(double angle) {
    inko.bossHitInko.emit();
    inko.doBossHit(angle);
    // On average one touch in eight brings the laugh, seven in sixteen the grin, and the rest just
    // the wall sound.
    if (decoration.oneIn(8)) {
        sound_engine.playSound("bossLaugh");
    } else if (decoration.oneIn(2)) {
        setAnimation(Face::grin);
        sound_engine.playSound("bossHit");
    }
    sound_engine.playSound("wallHit");
}

void BossItem::doInkoPunch(double angle) {
    inko.inkoHitBoss.emit();
    if (energyBars.reduceEnergyBar(Fighter::boss))
        kill();
    else
        flyAway(angle + 180);

    scatterStars(decoration.integer(11, 30), image->position(), 100, image->parent());
    if (!hitList.empty()) {
        hit.initHit(hitList.back(), image->position());
        hitList.pop_back();
    }
    sound_engine.playSound("bossPunch");
    sound_engine.playSound(decoration.pick({"ouch7", "ouch8"}));
    sound_engine.playOneOf("hit", 2);
}

void BossItem::flyAway(double angle) {
    mode = Mode::hitted;
    setAnimation(Face::ouch);
    speed = polar(angle, punchSpeed);
    home = image->position();
    motion = scope.eachFrame([this] { punchedAway(); });
}

void BossItem::punchedAway() {
    image->moveBy(speed);
    if (inSight.contains(image->position())) return;
    // Level 1 waits 601 to 1800 ms, level 2 only 151 to 450. The level must be at least 1, as its
    // square is a divisor.
    const int eagerness = path.bossLevel * path.bossLevel;
    const Ms away{backTime / eagerness + rules.integer(1, static_cast<int>(backRandomTime / eagerness))};
    motion = scope.after(away, [this] { endPunchedAway(); });
}

void BossItem::endPunchedAway() {
    pearlHost.startCircling.emit(image->position());
    image->rotation = rules.integer(1, 360);
    speed = polar(getVectorRot(home - image->position()), punchBackSpeed);
    setAnimation(Face::normal);
    motion = scope.eachFrame([this] { punchBack(); });
}

// The path stood still meanwhile, so it goes on from the very point of the punch.
void BossItem::punchBack() {
    image->moveBy(speed);
    image->rotation += punchBackSpin;
    if (getDist(home - image->position()) > homeDistance) return;
    mode = Mode::normal;
    motion = scope.eachFrame([this] { moving(); });
}

// Beaten, it lets out its air like a balloon.
void BossItem::kill() {
    mode = Mode::endKill;
    motion = scope.eachFrame([this] { mimicBalloon(); });
    sound_engine.stopMusic();
    setAnimation(Face::balloon);
    sound_engine.playSound("balloon");
    pearlHost.endCircling.emit();
}

void BossItem::mimicBalloon() {
    if (decoration.oneIn(2)) {
        const Vec2 offset{decoration.between(-5, 5), decoration.between(-5, 5)};
        background_fx.addStandingBubble(image->position() + offset, holders.fxUnderSpritesHolder);
    }
    spin(1);
    // Doubles as it reverses, so a limit of 3 goes to -6, then 12, and the tumbling gets wilder.
    if (rules.oneIn(balloonFramesPerReversal)) path.maxrot *= -2;
    image->setPosition(keptInBalloonArea(image->position() - polar(image->rotation, balloonSpeed)));

    // The floor brings the scale to exactly 0.2, which lets the test below pass. From 1.5, at
    // level 3, this takes 201 frames.
    image->setScale(std::max(image->xScale * balloonShrink, deflatedScale));
    if (image->xScale > deflatedScale) return;
    mode = Mode::killed;
    toChest(speed, homingAccel, [this] { sound_engine.playSound(decoration.pick({"applause3", "applause4"})); });
}

} // namespace inkaroo
