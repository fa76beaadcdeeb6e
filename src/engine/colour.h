#pragma once

namespace inkaroo {

// Each channel runs from 0 to 255.
struct Colour {
    double red = 255;
    double green = 255;
    double blue = 255;

    static constexpr Colour white() { return {}; }
    static constexpr Colour black() { return {0, 0, 0}; }

    // One colour seen through the other.
    friend constexpr Colour operator*(Colour a, Colour b) {
        return {a.red * b.red / 255, a.green * b.green / 255, a.blue * b.blue / 255};
    }
    friend constexpr bool operator==(Colour, Colour) = default;
};

enum class Blend { normal, add };

} // namespace inkaroo
