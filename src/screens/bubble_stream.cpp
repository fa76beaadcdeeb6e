/*
 * Sends up a breath bubble, waits a random pause and does it again until stop drops the timer. The
 * kind decides size, layer and pace.
 */
#include "screens/bubble_stream.h"

#include "effects/background_fx.h"
#include "frame/holders.h"

namespace inkaroo {

void BubbleStream::start() {
    const Vec2 at{decoration.between(0, screenW), screenH + 10};
    const int frame = decoration.integer(1, 2);
    if (kind == Kind::map)
        background_fx.showBreathBubble(at, {.frame = frame,
                                            .size = decoration.between(1, 2),
                                            .parent = holders.hudHolder,
                                            .scrollSource = holders.camHolder});
    else
        background_fx.showBreathBubble(
            at, {.frame = frame, .size = decoration.between(0.5, 3), .parent = holders.textHolder});
    startAfterPause();
}

void BubbleStream::startAfterPause() {
    const Ms pause{kind == Kind::map ? decoration.integer(1001, 3000) : decoration.integer(1, 1000)};
    // A new pause takes the old one's place in breathTimer, so starting twice still leaves one
    // stream running.
    breathTimer = scope.after(pause, [this] { start(); });
}

} // namespace inkaroo
