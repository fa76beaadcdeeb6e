/*
 * Supplies images and labels with their pictures and draws them centred on (0, 0). Files and text
 * both end in show, which changes the picture and its area together, so that the bounds fit what
 * is drawn.
 */
#include "engine/image.h"

#include "engine/engine.h"

namespace inkaroo {

Image::Image(Engine& owner, std::string_view file, Vec2 at) : Node(owner, at) {
    setFile(file);
}

Image::Image(Engine& owner, PictureRef shown, const Rect& area, Vec2 at)
    : Node(owner, at), picture(std::move(shown)), source(area) {}

void Image::setFile(std::string_view file) {
    const PictureRef loaded = engine.pictures.file(file);
    show(loaded, loaded->area());
}

std::optional<Rect> Image::localBounds() const {
    // Only the size of the area counts: {64, 0, 32, 32} has the bounds {-16, -16, 32, 32}.
    return Rect::around({}, source.size());
}

void Image::show(const PictureRef& shown, const Rect& area) {
    picture = HeldPicture{shown};
    source = area;
}

void Image::drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const {
    canvas.drawPicture(picture.get(), source, toContent.apply(Rect::around({}, source.size())), paint);
}

Foreseen::Foreseen(Engine& owner, std::string_view file) : Node(owner), picture(owner.pictures.file(file)) {}

// The base starts out empty because setText needs fontSize, which is set only after the base is
// built.
Label::Label(Engine& owner, std::string_view text, double size, Vec2 at) : Image(owner, {}, {}, at), fontSize(size) {
    setText(text);
}

void Label::setText(std::string_view text) {
    const PictureRef set = engine.pictures.text(text, fontSize);
    show(set, set->area());
}

} // namespace inkaroo
