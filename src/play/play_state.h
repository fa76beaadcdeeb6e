#pragma once

#include "levels/level_data.h"

namespace inkaroo {

// A tap starts its move at once in `waitMove`, and is queued in `doMove`. `tryAgain` is a lost level's.
enum class PlayMode { waitMove, doMove, tryAgain };

struct PlayState {
    LevelKind levelType = LevelKind::normal;
    bool noMoves = false;
    // Queued moves are already spent.
    int moves = 0;
    PlayMode mode = PlayMode::waitMove;

    bool canMove() const { return moves > 0 || noMoves; }
};

} // namespace inkaroo
