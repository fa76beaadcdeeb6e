#include "objects/jellyfish.h"

#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

// The crown of the bell, which is all that the hero can bump into.
constexpr double boxOffset = 45;
constexpr Vec2 boxSize{30, 190};

constexpr int idleFrames = 10;
// A hit from behind joins the squash at its rebound.
constexpr int reboundFrame = 3;

constexpr double firstAmplitude = 47.88;
constexpr double firstRotSpeed = 8;
constexpr double rotSpeedGain = 4.8;
constexpr double restAmplitude = 0.5;

// Frames of the sequence "all", one for each eye.
using Gaze = std::array<int, 2>;
constexpr auto gazes = std::to_array<Gaze>({{5, 3}, {1, 2}, {2, 2}, {6, 6}, {7, 7}});
constexpr int eyeFrames = 7;

} // namespace

JellyfishItem::JellyfishItem(LevelObjects& level, const JellyfishEntry& entry)
    : LevelItem(level, entry.at), restX(entry.at.x), clip(image->add<Sprite>(library.get(SpriteSetName::jellyfish))),
      eyes{image->add<Sprite>(library.get(SpriteSetName::jellyEye), Vec2{42, 52}),
           image->add<Sprite>(library.get(SpriteSetName::jellyEye), Vec2{42, -52})} {
    image->xScale = entry.flipH ? -1 : 1;
    clip->rotation = 90;
    clip->xScale = decoration.sign();
    clip->play("idle");
    clip->setFrame(decoration.integer(1, idleFrames));
    for (const auto& eye : eyes) eye->rotation = 90;
    decoration.pick(eyes)->setScale(0.8);

    scope.listen(eyes[0]->events, [this](SpriteEvent) { setEyeAnimMode(); }).detach();
    startWink();
}

Rect JellyfishItem::box() const {
    return Rect::around(image->position() + Vec2{boxOffset * image->xScale, 0}, boxSize);
}

void JellyfishItem::hit(double heroXSpeed) {
    const bool rightward = heroXSpeed > 0;
    clip->play("bounce");
    if (rightward == (image->xScale > 0)) clip->setFrame(reboundFrame);
    showEyes(false);
    squashEnd = scope.listen(clip->events, [this](SpriteEvent) { recover(); });
    sound_engine.playSound("boing");
    rumble();
    swing = {.rot = rightward ? 0.0 : 180.0, .rotSpeed = firstRotSpeed, .straal = firstAmplitude};
    motion = scope.eachFrame([this] { bumped(); });
}

// Each swing is half as wide as the one before, and quicker.
void JellyfishItem::bumped() {
    swing.rot += swing.rotSpeed;
    if (swing.rot > 360) swing = {swing.rot - 360, swing.rotSpeed + rotSpeedGain, swing.straal / 2};
    if (swing.straal < restAmplitude) {
        swing.straal = 0;
        motion = {};
    }
    image->x = restX + swing.straal * std::sin(swing.rot * PIrot);
}

void JellyfishItem::recover() {
    squashEnd = {};
    clip->play("idle");
    showEyes(true);
}

void JellyfishItem::showEyes(bool visible) {
    for (const auto& eye : eyes) eye->visible = visible;
}

void JellyfishItem::startWink() {
    for (const auto& eye : eyes) eye->play("wink");
}

// Of eleven times, it looks ahead in four, at random in two, and pulls one of its five faces in the others.
void JellyfishItem::setEyeAnimMode() {
    const int draw = decoration.integer(1, 11);
    if (draw <= 4)
        for (const auto& eye : eyes) eye->prepare("wink");
    else if (draw <= 6)
        showGaze({decoration.integer(1, eyeFrames), decoration.integer(1, eyeFrames)});
    else
        showGaze(decoration.pick(gazes));
    scope.after(Ms{decoration.between(3000, 9000)}, [this] { startWink(); }).detach();
}

void JellyfishItem::showGaze(Gaze frames) {
    for (std::size_t side = 0; side < eyes.size(); ++side) {
        eyes[side]->prepare("all");
        eyes[side]->setFrame(frames[side]);
    }
}

} // namespace inkaroo
