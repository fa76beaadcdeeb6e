#include "bonus/help_card.h"

#include "frame/holders.h"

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
    helpButton->retainRatio();
    scope.tween(helpButton, {.y = 905}, {700ms, Ease::easeOutElastic, 1200ms}).detach();
    scope.onTouch(helpButton, onLift([this] { open(); })).detach();
    open();
}

void HelpCard::open() {
    helpButton->visible = false;
    help->setPosition({790, 727});
    help->rotation = 120;
    // It stretches with the screen: at its own proportions it would not fit a narrow one.
    help->setScale(1);
    helpTween = scope.tween(help, {.x = 380, .scale = 1.3, .rotation = 0}, {700ms, Ease::easeOutElastic});
    closing = scope.after(100ms, [this] { closing = scope.onScreenTouch(onLift([this] { close(); })); });
}

void HelpCard::close() {
    closing = {};
    helpButton->visible = true;
    helpTween = scope.tween(help, {.y = 1510, .rotation = 800}, {1100ms, Ease::easeIn});
}

} // namespace inkaroo
