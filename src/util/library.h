#pragma once

#include "engine/sprite.h"

#include <map>

namespace inkaroo {

enum class SpriteSetName {
    editor,
    shop,
    particles,
    vodada,
    pearl,
    gun,
    jellyfish,
    jellyEye,
    vedudiza,
    chain,
    key,
    starMouth,
    helpHand,
    roboFish,
    worm,
    fish,
    cannonEyeGreen,
    cannonEyeBlue,
    cannonEyePurple,
    cannonGreen,
    cannonBlue,
    cannonPurple,
    boss,
};

// One frame of the display, as sequences are timed.
inline constexpr Ms tick{16.67};

// A set of those frames of the sheet, in that order; of all its frames when none is named.
SpriteSetRef makeSpriteSet(Pictures& pictures, const Sheet& sheet, std::vector<Sequence> sequences,
                           const std::vector<int>& frames = {});

// The animation sets of the game's objects, each built when it is first asked for.
class Library {
public:
    explicit Library(Pictures& source) : pictures(source) {}

    SpriteSetRef get(SpriteSetName name);

private:
    Pictures& pictures;
    std::map<SpriteSetName, SpriteSetRef> built;
};

} // namespace inkaroo
