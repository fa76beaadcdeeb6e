/*
 * Lays out words in a Charset and keeps one Image for each glyph inside `block`, so that
 * characters can sway or come in one by one. New words, another flow or a new charset scale go
 * through redraw, which rebuilds the images and puts them at rest. The glyphs of `layout` and the
 * children of `block` must stay equal in number and order, since the loops walk both together. The
 * wobble and the transition each have their own scope, so that one can be cancelled without the
 * other.
 */
#include "engine/bitmap_text.h"

#include "engine/engine.h"
#include "engine/image.h"

namespace inkaroo {

BitmapText::BitmapText(Engine& owner, Charset& font, const TextStyle& textStyle, Vec2 at)
    : Group(owner, at), charset(font), style(textStyle), block(add<Group>()), wobbling(owner), entering(owner),
      rescaled(charset.rescaled.connect([this] { redraw(); }, lifetime())) {
    // `words` starts out empty, so a first setText("") returns early and relies on this to keep
    // the text hidden.
    visible = false;
}

void BitmapText::setText(std::string_view newText) {
    if (newText == words || !alive()) return;
    words = newText;
    redraw();
    visible = !words.empty() && words != " ";
    if (!visible) {
        stopWobble();
        return;
    }
    // A running wobble that does not restart carries on with the new characters, because redraw
    // cancels only `entering`.
    if (wobble && wobble->restartOnChange) startWobble();
    startTransition();
}

void BitmapText::setFlow(Flow flow) {
    style.flow = flow;
    redraw();
}

void BitmapText::setWobble(const TextWobble& settings) {
    stopWobble();
    wobble = settings;
}

void BitmapText::startWobble() {
    if (!wobble || !alive()) return;
    // Drops a pending delay as well as a running wobble, so that repeated calls never leave two at
    // work.
    wobbling.cancelAll();
    const auto begin = [this] { wobbling.eachFrame([this] { wobbleStep(); }).detach(); };
    if (wobble->delay > 0ms)
        wobbling.after(wobble->delay, begin).detach();
    else
        begin();
}

void BitmapText::stopWobble() {
    wobbling.cancelAll();
    restCharacters();
}

void BitmapText::setTransition(const TextTransition& settings) {
    stopTransition();
    transition = settings;
}

void BitmapText::stopTransition() {
    entering.cancelAll();
    Pose{.position = Vec2{}, .scale = 1, .rotation = 0, .alpha = 1}.applyTo(*block);
    // Also shows the characters that were still hidden, waiting for their turn.
    restCharacters();
}

void BitmapText::drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const {
    // A canvas that takes the words gets the block at rest, without the sway or entrance of single
    // characters.
    if (!canvas.drawWords(words, toContent.apply(layout.block))) Group::drawContent(canvas, toContent, paint);
}

void BitmapText::onRemove() {
    wobbling.cancelAll();
    entering.cancelAll();
    Group::onRemove();
}

void BitmapText::redraw() {
    layout = layOut(words, charset, style);
    while (!block->children().empty()) block->children().back()->remove();
    for (const auto& glyph : layout.glyphs) block->add<Image>(charset.picture(), *charset.glyph(glyph.character));
    // Ends the entrance of the characters just removed and puts the new ones in their places,
    // which adding them did not do.
    stopTransition();
}

void BitmapText::restCharacters() {
    auto glyph = layout.glyphs.begin();
    for (const auto& character : block->children()) {
        Pose{.position = (glyph++)->centre, .scale = charset.scale(), .rotation = 0, .alpha = 1}.applyTo(*character);
        character->visible = true;
    }
}

void BitmapText::wobbleStep() {
    if (!wobble) return;
    // At a frequency of 300 a full sway lasts 300 * 2 * pi, about 1885 ms. Each character is one
    // radian further along than the one before it.
    double angle = engine.now().count() / wobble->frequency;
    auto glyph = layout.glyphs.begin();
    for (const auto& character : block->children()) {
        const double sine = std::sin(++angle);
        const Vec2 sway{sine * wobble->positionRange.x, std::cos(angle) * wobble->positionRange.y};
        character->setPosition((glyph++)->centre + sway);
        character->rotation = sine * wobble->rotationRange;
        character->setScale(charset.scale() + sine * wobble->scaleRange.x,
                            charset.scale() + sine * wobble->scaleRange.y);
    }
}

void BitmapText::startTransition() {
    if (!transition) return;
    Pose from = transition->from.perAxis();
    Timing timing{transition->time, transition->curve};
    if (!transition->charDelay) {
        // The block lies inside the text, whose own position must be taken off.
        if (from.x) *from.x -= x;
        // With the text at y 300, a start at -100 becomes -400 within the text.
        if (from.y) *from.y -= y;
        entering.tweenFrom(block, from, timing).detach();
        return;
    }
    // With a charDelay of 50 ms the first character shows at once, the second after 50 ms and the
    // third after 100 ms.
    for (const auto& character : block->children()) {
        entering.tweenFrom(character, from, timing).detach();
        character->visible = timing.delay == 0ms;
        if (!character->visible) entering.after(timing.delay, [character] { character->visible = true; }).detach();
        timing.delay += *transition->charDelay;
    }
}

} // namespace inkaroo
