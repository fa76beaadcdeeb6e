#pragma once

#include "levels/level_data.h"

#include <span>

namespace inkaroo {

// The look and sound that a block of levels shares.
struct Scenery {
    std::string_view background;
    ReflectionEdge reflection = ReflectionEdge::top;
    std::string_view music;

    constexpr Scenery with(std::string_view otherMusic) const { return {background, reflection, otherMusic}; }
};

struct LevelRow {
    LevelData (*layout)() = nullptr;
    Scenery scenery;
    std::optional<Vec2> hint;
    // Moves what this level places by chance.
    void (*scatter)(LevelData&, const DrawUnit&) = nullptr;
};

// A campaign's levels, from its first to its last.
std::span<const LevelRow> normalLevels();
std::span<const LevelRow> mayaLevels();

} // namespace inkaroo
