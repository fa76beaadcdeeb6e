#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace inkaroo {

// A draw is cut into clipped draws of its own quad only where that leaves out at least this share of its pixels.
inline constexpr double spareAtLeast = 0.15;

inline bool sparesEnough(double drawn, double kept) {
    return drawn - kept >= spareAtLeast * drawn;
}

inline double area(const SDL_Rect& pixels) {
    return static_cast<double>(pixels.w) * pixels.h;
}
double area(const std::vector<SDL_Rect>& rectangles);

// A draw is cut into no more clipped draws than this, each of which costs a batch of its own.
inline constexpr std::size_t mostClips = 12;

// Where a draw paints in the window's pixels: the whole of it, or only within these rectangles, which may be none.
class Clips {
public:
    static Clips whole() { return {}; }
    static Clips within(std::vector<SDL_Rect> rectangles) { return Clips{std::move(rectangles)}; }

    bool isWhole() const { return !only; }
    bool paintsNothing() const { return only && only->empty(); }
    // Empty for a draw that is whole, and for one that paints nothing.
    const std::vector<SDL_Rect>& rectangles() const;
    // Where both let a draw paint, in no more than `mostClips` rectangles when neither has more.
    Clips meet(const Clips& other) const;

private:
    Clips() = default;
    explicit Clips(std::vector<SDL_Rect> rectangles) : only(std::move(rectangles)) {}

    std::optional<std::vector<SDL_Rect>> only;
};

} // namespace inkaroo
