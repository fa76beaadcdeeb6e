/*
 * Builds a cross of four looping beams and fades it in and out. `cursorHidden` decides whether
 * show() or fadeOut() starts a tween and emits an event, so repeating either in the same state
 * does nothing. addCursor() has to run first, since the other methods use `image` unchecked.
 */
#include "effects/cursor.h"

#include "frame/holders.h"
#include "sheets/sheets.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr int beamFrames = 24;
constexpr Vec2 offScreen{parkedX, 0};
constexpr double maxAlpha = 0.5;
constexpr Ms showTime = 800ms;
constexpr Ms fadeTime = 400ms;

} // namespace

void Cursor::addCursor() {
    image = holders.uiHolder->make<Group>(offScreen);
    image->setScale(4);
    image->rotation = 45;
    image->alpha = 0;
    image->blend = Blend::add;

    const auto set = makeSpriteSet(engine.pictures, sheets::cursor(), {{"normal", 1, beamFrames, 60 * tick}});
    for (const double direction : {0, 90, 180, 270}) {
        const auto beam = image->add<Sprite>(set);
        beam->setAnchor(anchor::bottom);
        beam->rotation = direction;
        beam->prepare("normal");
        // Each beam starts at its own random frame, so the four are not tied to one phase.
        beam->setFrame(decoration.integer(1, beamFrames));
        beam->play();
    }
}

void Cursor::setNewPos(Vec2 at) {
    image->setPosition(at);
    show();
}

void Cursor::show() {
    if (!cursorHidden) return;
    cursorHidden = false;
    fade = scope.tween(image, {.alpha = maxAlpha}, {showTime});
    events.emit(CursorEvent::down);
}

void Cursor::fadeOut() {
    if (cursorHidden) return;
    cursorHidden = true;
    fade = scope.tween(image, {.alpha = 0}, {fadeTime});
    events.emit(CursorEvent::up);
}

void Cursor::hide() {
    cursorHidden = true;
    // Drop the running tween before setting the alpha, or it would go on writing its own.
    fade = {};
    image->alpha = 0;
}

} // namespace inkaroo
