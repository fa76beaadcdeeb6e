#pragma once

#include "services/game_object.h"

namespace inkaroo {

class BackgroundFx;

// Breath bubbles that rise from the bottom of the screen at odd moments.
class BubbleStream : public GameObject {
public:
    enum class Kind {
        // Quick and of all sizes, in front of the slots and the credits.
        lively,
        // Few, and drifting with the camera.
        map,
    };

    BubbleStream(const Context& context, BackgroundFx& effects, Kind streamKind)
        : GameObject(context), background_fx(effects), kind(streamKind) {}

    void start();
    void startAfterPause();
    void stop() { breathTimer = {}; }

private:
    BackgroundFx& background_fx;
    Kind kind;
    Timer breathTimer;
};

} // namespace inkaroo
