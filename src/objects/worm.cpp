/*
 * Walks a sprite to and fro between two x limits until it is squashed, then slides a second
 * picture in from the left, shakes it and slides it out again. The stages follow one another
 * through `timer`, `motion` and `tween`, where the end of one sets up the next.
 */
#include "objects/worm.h"

#include "frame/holders.h"
#include "services/sound_engine.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double wormScale = 1.3;
constexpr double accel = 0.05;
// It only gets ahead in the part of the walk where it stretches.
constexpr int firstStretchFrame = 7;

constexpr Vec2 motherHidden{-315, 480};
constexpr Vec2 motherShown{273, 480};
constexpr int motherShake = 20;

double facing(Direction dir) {
    return dir == Direction::left ? -1 : 1;
}

} // namespace

WormItem::WormItem(LevelObjects& level, const WormEntry& entry)
    : LevelItem(level, {entry.startX, entry.y}), walk(entry),
      clip(image->add<Sprite>(library.get(SpriteSetName::worm), Vec2{0, -16})) {
    image->setScale(wormScale * facing(walk.dir), entry.flipV ? -wormScale : wormScale);
    // A random wait of up to three seconds keeps several worms from walking in step.
    timer = scope.after(Ms{rules.between(0, 3000)}, [this] {
        clip->play("walk");
        motion = scope.eachFrame([this] { checkXPos(); });
    });
}

void WormItem::checkXPos() {
    // A turn is only shown between two steps.
    if (clip->frame() == 1) image->xScale = wormScale * facing(walk.dir);
    if (clip->frame() < firstStretchFrame) return;

    const bool left = walk.dir == Direction::left;
    if (left ? image->x <= walk.minX : image->x >= walk.maxX) {
        // Only the direction flips here, while the speed carries over. At full speed the worm
        // coasts past the limit by 0.95 + 0.90 + ... + 0.05, about 9.5 units, before it comes
        // back.
        walk.dir = left ? Direction::right : Direction::left;
        return;
    }
    speedMulti = std::clamp(speedMulti + accel * facing(walk.dir), -1.0, 1.0);
    image->x += speedMulti;
}

void WormItem::plet() {
    // The exchange sets the mode and tests the old one in a single step, so a second call finds
    // `plet` and leaves.
    if (std::exchange(mode, Mode::plet) == Mode::plet) return;
    sound_engine.playSound("splut");
    rumble();
    clip->prepare("hit");
    motion = {};
    mother = holders.fxHolder->make<Image>("worm_mama.png", motherHidden);
    timer = scope.after(1500ms, [this] { showMother(); });
}

void WormItem::showMother() {
    sound_engine.playSound("monster");
    motion = scope.eachFrame([this] { shakeMother(); });
    tween = scope.tween(mother, {.x = motherShown.x}, {400ms, Ease::easeOut, 200ms}, [this] {
        shakeX = true;
        timer = scope.after(2000ms, [this] { hideMother(); });
    });
}

void WormItem::shakeMother() {
    mother->y = motherShown.y + decoration.integer(-motherShake, motherShake);
    // While a tween is moving x, the shaking must leave it alone. `shakeX` is therefore raised
    // only after the slide in and lowered before the slide out.
    if (shakeX) mother->x = motherShown.x + decoration.integer(-motherShake, motherShake);
}

void WormItem::hideMother() {
    shakeX = false;
    tween = scope.tween(mother, {.x = motherHidden.x}, {400ms, Ease::easeIn}, [this] {
        // The shaking ends before the picture is let go, because shakeMother uses `mother` on each
        // frame.
        motion = {};
        mother = {};
    });
}

} // namespace inkaroo
