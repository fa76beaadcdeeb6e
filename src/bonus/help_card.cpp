#include "bonus/help_card.h"

#include "frame/holders.h"
#include "util/ratio_pose.h"
#include "widgets/bottom_row.h"

namespace inkaroo {
namespace {

TouchHandler onLift(Callback action) {
    return [action = std::move(action)](const Touch& touch) {
        if (touch.lifted()) action();
        return true;
    };
}

} // namespace

HelpCard::HelpCard(const Context& context)
    : GameObject(context), helpButton(holders.hudHolder->make<Image>("button_help.png", Vec2{screenHalfW, 1015})),
      help(holders.hudHolder->make<Image>("minigame_help.png")) {
    // Beside the HUD's quit button, in the bottom row.
    const double size = bottom_row::fit(engine).size;
    helpButton->ratioScale(size, size);
    scope.tween(helpButton, {.y = 905}, {700ms, Ease::easeOutElastic, 1200ms}).detach();
    scope.onTouch(helpButton, onLift([this] { open(); })).detach();
    open();
}

void HelpCard::open() {
    helpButton->visible = false;
    help->setPosition({790, 727});
    help->rotation = 120;
    // On a narrow screen it shrinks as a whole, to fit across it in its own proportions.
    const double size = narrowFit(engine);
    help->ratioScale(size, size);
    const Pose shown = ratioPose(engine, {.x = 380, .scale = 1.3 * size, .rotation = 0});
    helpTween = scope.tween(help, shown, {700ms, Ease::easeOutElastic});
    closing = scope.after(100ms, [this] { closing = scope.onScreenTouch(onLift([this] { close(); })); });
}

void HelpCard::close() {
    closing = {};
    helpButton->visible = true;
    helpTween = scope.tween(help, {.y = 1510, .rotation = 800}, {1100ms, Ease::easeIn});
}

} // namespace inkaroo
