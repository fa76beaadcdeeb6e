#pragma once

#include "engine/scope.h"

#include <string>

namespace inkaroo {

// The record of the level being played.
class ResultVars {
public:
    int currentLevel = 0;
    // The movie that follows the level; empty for none.
    std::string nextMovie;
    // Whether the level's pearl was caught.
    bool pearls = false;

    explicit ResultVars(Engine& engine) : scope(engine) {}

    // Leaves the rest of the record as it is.
    void reset(int level) { currentLevel = level; }

    void startTime();
    void stopTime() { counting = {}; }
    // In frames.
    int getTime() const { return frames; }

private:
    Scope scope;
    Subscription counting;
    int frames = 0;
};

} // namespace inkaroo
