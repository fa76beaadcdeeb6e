/*
 * Builds short messages on the stage and fades them in and out. A toast ends through destroy,
 * called either by the timer that show sets or by whoever holds the returned reference.
 */
#include "widgets/toasts.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/constants.h"

namespace inkaroo {
namespace {

constexpr Vec2 place{screenHalfW, screenH * 0.93};
constexpr double fontSize = 20;
constexpr Vec2 padding{24, 24};
constexpr Vec2 textOffset{2, 0};
constexpr Timing fading{250ms};

void addBox(Group& toast, Vec2 size, ToastStyle style) {
    if (style == ToastStyle::android2) {
        const auto box = toast.add<Box>(size, Colour{72, 64, 72});
        box->cornerRadius = 16;
        box->stroke = {96, 88, 96};
        box->strokeWidth = 4;
        return;
    }
    // The lighter box shows only as a top edge.
    toast.add<Box>(size, Colour{77, 77, 77}, Vec2{0, -1})->cornerRadius = 4;
    toast.add<Box>(size, Colour{38, 38, 38})->cornerRadius = 4;
}

} // namespace

Ref<Group> Toasts::show(std::string_view text, std::optional<Ms> duration, ToastStyle style) {
    auto toast = engine.stage()->add<Group>(place);
    const auto label = toast->add<Label>(text, fontSize, textOffset);
    // The box takes its size from the finished label, with 12 to spare on each side. Being added
    // later it would cover the text, hence the toFront after it.
    addBox(*toast, Vec2{label->width(), label->height()} + padding, style);
    label->toFront();
    toast->retainRatio();

    scope.tweenFrom(toast, {.alpha = 0}, fading).detach();
    if (duration) scope.after(*duration, [this, toast] { destroy(toast); }).detach();
    return toast;
}

void Toasts::destroy(const Ref<Group>& toast) {
    // Removal waits for the end of the fade; an empty reference is passed over.
    if (toast) scope.tween(toast, {.alpha = 0}, fading, [toast] { toast->remove(); }).detach();
}

} // namespace inkaroo
