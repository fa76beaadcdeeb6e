#pragma once

#include "engine/node.h"

namespace inkaroo {

// A picture, or a rectangle of one, at one pixel a unit.
class Image : public Node {
public:
    Image(Engine& owner, std::string_view file, Vec2 at = {});
    Image(Engine& owner, PictureRef shown, const Rect& area, Vec2 at = {});

    void setFile(std::string_view file);
    const std::string& file() const { return picture->name; }

    std::optional<Rect> localBounds() const override;

protected:
    void show(const PictureRef& shown, const Rect& area);
    void drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const override;
    void prepareContent(Canvas& canvas) const override {
        if (picture) canvas.prepare(picture.get());
    }

private:
    HeldPicture picture;
    Rect source;
};

// A picture that a screen to come will show. It draws nothing, and has it decoded meanwhile.
class Foreseen final : public Node {
public:
    Foreseen(Engine& owner, std::string_view file);

    const std::string& file() const { return picture->name; }
    std::optional<Rect> localBounds() const override { return {}; }

protected:
    void drawContent(Canvas& canvas, const Transform& /*toContent*/, const Paint& /*paint*/) const override {
        canvas.foresee(picture.get());
    }
    void prepareContent(Canvas& canvas) const override { canvas.foresee(picture.get()); }

private:
    HeldPicture picture;
};

// One line in the system's font, white unless it is tinted.
class Label : public Image {
public:
    Label(Engine& owner, std::string_view text, double size, Vec2 at = {});

    void setText(std::string_view text);

private:
    double fontSize;
};

} // namespace inkaroo
