#pragma once

#include "engine/canvas.h"
#include "engine/touch.h"

namespace inkaroo {

enum class AppEvent { exit, open, suspend, resume };

enum class Key { back, menu };

struct KeyEvent {
    enum class Phase { down, up };

    Key key = Key::back;
    Phase phase = Phase::up;
};

// What the device asks of the game. Touches, keys and events come between frames.
class Application {
public:
    virtual ~Application() = default;

    virtual void step() = 0;
    virtual void draw(Canvas& canvas) const = 0;

    virtual void touch(const Touch& touch) = 0;
    virtual void key(const KeyEvent& event) = 0;
    // No frame runs between "suspend" and "resume", nor after "exit".
    virtual void appEvent(AppEvent event) = 0;
};

} // namespace inkaroo
