/*
 * Plays a fanfare, then brings on bobbing dancers who march from wing to wing until stop is
 * called. They hang in one group, so march moves and mirrors them together, and the end of one
 * crossing starts the next.
 */
#include "screens/band.h"

#include "effects/endless_motion.h"
#include "engine/image.h"
#include "frame/holders.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

struct Dancer {
    std::string_view file;
    double x = 0;
    Ms bobTime{};
};

// From the back to the front.
constexpr std::array<Dancer, 3> dancers{{
    {.file = "mariatchi3.png", .x = -190, .bobTime = 150ms},
    {.file = "mariatchi2.png", .x = -15, .bobTime = 225ms},
    {.file = "mariatchi1.png", .x = 150, .bobTime = 300ms},
}};

constexpr int tuneCount = 2;
constexpr double bobHeight = 50;
constexpr double leftWing = -400;
constexpr double rightWing = screenW + 400;

} // namespace

void Band::start(double y) {
    stop();
    sound_engine.playSound("mexicanIntro");
    scope.after(2500ms, [this, y] { beginShow(y); }).detach();
}

void Band::stop() {
    // Also ends the wait after the fanfare, so a show stopped that early does not begin.
    scope.cancelAll();
    holder = {};
    sound_engine.forgetMusic();
}

void Band::beginShow(double y) {
    holder = holders.hud2Holder->make<Group>(Vec2{decoration.pick({leftWing, rightWing}), y});
    for (const Dancer& dancer : dancers)
        swingBetween(scope, holder->add<Image>(dancer.file, Vec2{dancer.x, 0}), {.y = -bobHeight}, {.y = bobHeight},
                     dancer.bobTime)
            .detach();
    march();

    sound_engine.playMusic("mexican_band" + std::to_string(tune));
    // Alternates: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1.
    tune = tune % tuneCount + 1;
}

void Band::march() {
    // The group stands beyond one edge here, so the sign of x tells which: -400 sends it right,
    // screenW + 400 left.
    const bool toRight = holder->x < 0;
    holder->xScale = toRight ? 1 : -1;
    scope.tween(holder, {.x = toRight ? rightWing : leftWing}, {4100ms}, [this] { march(); }).detach();
}

} // namespace inkaroo
