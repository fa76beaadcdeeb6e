/*
 * Shows one band of animated light at the top or bottom edge, stretched to the screen's width.
 * createReflection() makes the clip hidden, showReflection() places and starts it, and
 * setRefelectionColor() changes it in place. Both leave position and depth to moveTo().
 */
#include "effects/reflection.h"

#include "frame/holders.h"
#include "sheets/sheets.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr int frameCount = 60;
// The band starts just outside the screen, and reaches this far in.
constexpr double margin = 5;
constexpr double topDepth = 0.3 * screenH;
constexpr double bottomDepth = 0.4 * screenH;
constexpr Ms fadeTime = 3000ms;

} // namespace

void Reflection::createReflection() {
    const auto set =
        makeSpriteSet(engine.pictures, sheets::reflection(), {{"default", 1, frameCount, 6 * frameCount * tick}});
    clip = holders.fxUnderSpritesHolder->make<Sprite>(set, Vec2{screenHalfW, 0});
    clip->prepare("default");
    clip->setAnchor(anchor::top);
    clip->blend = Blend::add;
    clip->visible = false;
}

void Reflection::showReflection(ReflectionEdge side, Colour colour, double alpha) {
    moveTo(side);
    // The random sign mirrors the band, so it does not look the same each time.
    clip->xScale = decoration.sign() * screenW / clip->width();
    clip->tint = colour;
    clip->alpha = alpha;
    clip->visible = true;
    clip->play();
}

void Reflection::hideReflection() {
    // Ends the fade first, so that it does not go on changing the alpha of a hidden clip.
    fade = {};
    clip->visible = false;
    clip->pause();
}

void Reflection::setRefelectionColor(ReflectionEdge side, Colour colour, std::optional<double> fadeToAlpha,
                                     std::optional<double> yScale) {
    if (fadeToAlpha) {
        clip->alpha = 0;
        fade = scope.tween(clip, {.alpha = fadeToAlpha}, {fadeTime});
    }
    moveTo(side);
    clip->tint = colour;
    // Has to follow moveTo(), which sets a scale of its own. The value is used as given, sign
    // included, and a negative one is what turns the band upwards.
    clip->yScale = yScale.value_or(clip->yScale);
}

void Reflection::moveTo(ReflectionEdge side) {
    if (side == ReflectionEdge::none) return;
    const bool top = side == ReflectionEdge::top;
    clip->y = top ? -margin : screenH + margin;
    // The anchor is the clip's top, so the negative scale makes the bottom band reach up. On a
    // screen 1000 high the top band runs from -5 to 295 and the bottom one from 1005 up to 605.
    clip->yScale = (top ? topDepth : -bottomDepth) / clip->height();
}

} // namespace inkaroo
