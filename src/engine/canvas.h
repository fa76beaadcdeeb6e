#pragma once

#include "engine/colour.h"
#include "engine/transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace inkaroo {

// The logical screen, which is stretched over the device's.
inline constexpr Vec2 contentSize{640, 960};
inline constexpr Rect contentArea{0, 0, contentSize.x, contentSize.y};

// A whole number of screens wide, which a large sprite sheet is not: it comes and goes with its screen.
inline bool isBackdrop(Vec2 size) {
    return std::fmod(size.x, contentSize.x) == 0 && size.y >= contentSize.y;
}

// Shown only by the credits, at the end of the game, so that they need not be held for the whole run.
inline constexpr std::array<std::string_view, 2> creditsPictures{"inko_team.jpg", "credits_picture.jpg"};

// Every picture is baked at each of these numbers of pixels a unit, and the game loads one of them.
inline constexpr std::array bakedDensities{1, 2};

// The baked file of a picture at a density: NAME.png at 1, NAME@2x.png at 2.
inline std::string fileAtDensity(std::string_view name, int density) {
    if (density == 1) return std::string{name};
    const std::size_t dot = name.rfind('.');
    return std::string{name.substr(0, dot)} + '@' + std::to_string(density) + 'x' + std::string{name.substr(dot)};
}

// What the engine knows of a picture. Its pixels are the canvas's business.
struct Picture {
    // A file name, or the words to set in the system font when there is a font size.
    std::string name;
    double fontSize = 0;
    // In units, whatever the density of its pixels.
    Vec2 size;
    // How many nodes hold it to show or foresee (`HeldPicture`). Only the frame's thread counts.
    mutable int heldBy = 0;

    Rect area() const { return {0, 0, size.x, size.y}; }
    // Whether it comes with the screen that shows it and goes with it, as a backdrop does, rather than staying.
    bool comesWithItsScreen() const {
        return isBackdrop(size) || std::ranges::find(creditsPictures, name) != creditsPictures.end();
    }
};
using PictureRef = std::shared_ptr<const Picture>;

// A picture as a node holds it, to show it or have it decoded. The renderer keeps what it made of a backdrop or a
// text while a node holds it, and lets it go once none does, whoever else keeps the picture's measure.
class HeldPicture {
public:
    HeldPicture() = default;
    explicit HeldPicture(PictureRef held) : picture(std::move(held)) {
        if (picture) ++picture->heldBy;
    }
    HeldPicture(const HeldPicture& other) : HeldPicture(other.picture) {}
    HeldPicture& operator=(HeldPicture other) noexcept {
        std::swap(picture, other.picture);
        return *this;
    }
    ~HeldPicture() {
        if (picture) --picture->heldBy;
    }

    const PictureRef& get() const { return picture; }
    const Picture* operator->() const { return picture.get(); }
    explicit operator bool() const { return picture != nullptr; }

private:
    PictureRef picture;
};

class Pictures {
public:
    virtual ~Pictures() = default;

    // Throws when the file is missing or damaged.
    virtual PictureRef file(std::string_view name) = 0;
    virtual PictureRef text(std::string_view words, double fontSize) = 0;
};

// What a node hands down to whatever it draws.
struct Paint {
    Colour tint;
    double alpha = 1;
    Blend blend = Blend::normal;
};

struct ShadedPoint {
    Vec2 position;
    // Scales the paint's alpha, for soft edges.
    double coverage = 1;
};

// Where a scene is drawn, bottom to top, in content units.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawPicture(const PictureRef& picture, const Rect& source, const Quad& quad, const Paint& paint) = 0;
    virtual void drawTriangles(std::span<const ShadedPoint> corners, const Paint& paint) = 0;
    // A canvas that takes a bitmap text as words answers true, and is spared its characters.
    virtual bool drawWords(std::string_view /*words*/, const Quad& /*quad*/) { return false; }
    // Gets a picture ready that is not drawn yet, so that drawing it later costs no more than usual.
    virtual void prepare(const PictureRef& /*picture*/) {}
    // Starts decoding a picture that a screen to come will draw, and leaves the renderer to the screen on show.
    virtual void foresee(const PictureRef& /*picture*/) {}

    // What is drawn between the two shows only where the mask is white.
    virtual void beginMasked() = 0;
    virtual void endMasked(const PictureRef& mask, const Quad& quad) = 0;
};

} // namespace inkaroo
