#pragma once

#include "engine/scope.h"

#include <deque>

namespace inkaroo {

class Loader;

// Puts a screen up in steps, one a frame, so that no frame stalls and the loading wheel keeps turning.
class StagedBuilder {
public:
    StagedBuilder(Engine& engine, Loader& overlay) : loader(overlay), scope(engine) {}

    // One frame goes by first, to draw the overlay. A last step may start the next build.
    void run(std::deque<Callback> buildSteps);

private:
    void step();

    Loader& loader;
    Scope scope;
    std::deque<Callback> steps;
    Subscription running;
};

} // namespace inkaroo
