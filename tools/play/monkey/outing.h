#pragma once

#include "monkey/observer.h"

namespace inkaroo::monkey {

// One installation in the monkey's hands. Any twelve seeds in a row pair every platform with every stage of progress.
struct Outing {
    std::uint64_t seed = 0;
    // It runs at least this many.
    FrameNumber frames = 0;
    // Where to draw the screen at a failure, if anywhere.
    std::string failurePicture;
};

// Answers the frames that were run. Throws std::runtime_error, saying when and where, if the game breaks a rule.
FrameNumber run(const Outing& outing, Tally& tally);

} // namespace inkaroo::monkey
