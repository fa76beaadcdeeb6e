#pragma once

#include "services/game_object.h"

namespace inkaroo {

// Three mariachis who march to and fro across the screen. Each show has the next of their two tunes.
class Band : public GameObject {
public:
    explicit Band(const Context& context) : GameObject(context) {}

    // A fanfare first; then they march at that height.
    void start(double y);
    // Leaves no music playing.
    void stop();

private:
    void beginShow(double y);
    void march();

    Owned<Group> holder;
    int tune = 1;
};

} // namespace inkaroo
