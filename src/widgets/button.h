#pragma once

#include "engine/image.h"
#include "engine/scope.h"

namespace inkaroo {

struct Context;

struct ButtonOptions {
    // The word of the picture "button_<image>.png".
    std::string_view image;
    Vec2 at;
    Ms delay{};
    bool scaleIn = true;
    bool bounce = true;
    double rotation = 0;
    Ms time = 4000ms;
    // Takes every phase of a touch, not only the end.
    bool swallow = false;
    // Of its picture at rest, which keeps its proportions on a stretched screen.
    double size = 1;
};

// A picture that acts when a touch ends on it. Its own action may remove it.
class Button : public Image {
public:
    Button(Engine& owner, const ButtonOptions& options, Callback action);

    // The picture of the button of that word.
    static std::string file(std::string_view image) { return "button_" + std::string{image} + ".png"; }

    // That multiple of its normal size.
    Pose sized(double factor) const { return {.xScale = factor * baseScale.x, .yScale = factor * baseScale.y}; }
    // Cancels `tween` and runs this one in its place.
    void tweenTo(const Pose& to, const Timing& timing, Callback done = {});
    // Jumps to that multiple of its size and springs back.
    void springFrom(double factor, Ms time, Ms delay = {});
    void popButton();
    // Cancels whatever moves it.
    void stop() { scope.cancelAll(); }
    // Swells at its resting height and slowly shrinks again, to ask for a second tap.
    void nudge(double restY);

    // While it is false, touches pass through.
    bool listening = true;
    Tween tween;

private:
    bool click(const Touch& touch);

    Callback onClick;
    bool bounce;
    bool swallow;
    Vec2 baseScale;
    Scope scope{engine};
    Tween tweenBounce;
};

// Makes a button in `hud2Holder`.
Owned<Button> addButton(const Context& context, const ButtonOptions& options, Callback onClick);

} // namespace inkaroo
