#pragma once

#include "art/parts.h"
#include "sheets/keyframes.h"

#include <array>

// Each rig draws its character about the origin of a Cairo context, at one unit a pixel of its sheet, from the parts
// in assets/characters. A `phase` repeats at every whole number; a `progress` runs once from 0 to 1.
namespace inkaroo::cast {

using art::Parts;
using art::Pose;
using art::Posed;

inline constexpr std::array bothSides{-1.0, 1.0};

constexpr Vec2 evenly(double scale) {
    return {scale, scale};
}

// Wider and lower by the amount; a negative amount stretches.
constexpr Vec2 squashed(double amount) {
    return {1 + amount, 1 - amount};
}

struct Gaze {
    // Each from -1 to 1.
    Vec2 look;
    // From open (0) to shut (1).
    double lid = 0;
    // Degrees by which the lid drops on its right.
    double slant = 0;
    double pupil = 1;
    // A part that stands in for the whole eye, such as "eye-happy".
    const char* instead = nullptr;
};

// A face that a movie puts in place of the act's own.
struct Expression {
    Gaze gaze;
    const char* mouth = nullptr;
    double mouthScale = 1;
    // Degrees by which the brows' inner ends drop.
    double frown = 0;
};

// An eye from the parts "eye-white", "pupil", "eye-lid", "eye-rim" and "eye-shut". `side` -1 mirrors its expression
// but neither where it looks nor how it is lit.
void drawEye(cairo_t* cr, Parts& parts, const Pose& pose, const Gaze& gaze, double side = 1);

} // namespace inkaroo::cast
