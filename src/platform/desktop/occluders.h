#pragma once

#include "engine/transform.h"
#include "platform/desktop/clips.h"

#include <SDL_rect.h>

#include <optional>
#include <vector>

namespace inkaroo {

// A rectangle that hides less than this each way is not worth the draws it cuts the ones beneath into.
inline constexpr int smallestHidingSide = 128;

// What the draws of a frame hide of those beneath them, gathered from the topmost down before any is drawn. A pixel
// that an opaque picture paints shows that picture whatever lay there, so nothing beneath need be drawn on it.
class Occluders {
public:
    void clear() { hiding.clear(); }
    // Only a few large ones are kept, the topmost first.
    void add(const SDL_Rect& hidden);
    // The parts of a draw's pixels that nothing added hides, where leaving out the rest spares enough for the draws
    // it splits into: none when all of it is hidden, whole when it is best drawn so.
    Clips shownOf(const SDL_Rect& drawn) const;

private:
    std::vector<SDL_Rect> hiding;
};

// The whole pixels of the window that an upright quad surely paints from a rectangle of opaque texels, filtered or
// not, when drawn from the source's texels; none when it is not upright or paints none.
std::optional<SDL_Rect> pixelsHidden(const SDL_Rect& opaque, const Rect& source, const Quad& pixels, Vec2 window);

} // namespace inkaroo
