/*
 * Opens dialog boxes and bare curtains and tells which are up. The roster owns the popups; an
 * opener holds a handle, and the `Link` they share tells each side when the other has let go.
 * Curtains belong to their callers, and only references to them are kept here.
 */
#include "widgets/popups.h"

#include "frame/holders.h"
#include "frame/settings.h"
#include "widgets/modal.h"

#include <fmt/core.h>

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double bareCurtainAlpha = 0.5;
// Lets the prompt fade before the screen changes.
constexpr Ms shopDelay = 200ms;

} // namespace

PopupHandle Popups::open(const PopupOptions& options, PopupListener listener) {
    return open(std::make_shared<PopupHandle::Link>(), options, std::move(listener));
}

PopupHandle Popups::open(const std::shared_ptr<PopupHandle::Link>& link, const PopupOptions& options,
                         PopupListener listener) {
    Popup& popup = popups.add(context(), options, std::move(listener));
    link->popup = &popup;
    // The link is nulled before the popup is removed, so a handle that outlives it finds null, not
    // a dangling pointer.
    popup.scope.listen(popup.gone, [this, link] { popups.remove(*std::exchange(link->popup, nullptr)); }).detach();
    return PopupHandle{link};
}

void Popups::notify(std::string text) {
    open({.text = std::move(text), .type = PopupType::ok, .autoClose = true}).detach();
}

PopupHandle Popups::newBuyPearlsPopup(int amount, const Callback& onShop, const Callback& onCancel) {
    const auto link = std::make_shared<PopupHandle::Link>();
    // The opener is asked after first, since the news itself may end its screen.
    const auto announce = [link](const Signal<>& news, const Callback& then) {
        // Destroying the handle sets `abandoned`, but detaching it does not, so the callbacks of a
        // detached prompt still run.
        const bool wanted = then && !link->abandoned;
        news.emit();
        if (wanted) then();
    };
    const auto goToShop = [=, this] {
        // The player may have left the slot in the meantime.
        if (settings.gameNumber) announce(gameToShop, onShop);
    };
    const PopupOptions options{
        .text = fmt::format("oh no, you dont have {} pearls...||would you like to purchase pearls?", amount),
        .autoClose = true};
    return open(link, options, [=, this](PopupButton button) {
        if (button == PopupButton::cancel) return announce(buyPearlsCancelled, onCancel);
        // This is the scope of `Popups`, not of the popup, so the wait doesn't depend on the
        // closing prompt.
        scope.after(shopDelay, goToShop).detach();
    });
}

Owned<Box> Popups::newCurtain() {
    auto curtain = makeCurtain(holders.superModalHolder, bareCurtainAlpha);
    // Clears out references to curtains that have gone, so that the list doesn't keep growing.
    std::erase_if(curtains, [](const Ref<Box>& earlier) { return !earlier; });
    curtains.push_back(curtain);
    return curtain;
}

const Popup* Popups::top() const {
    const Popup* newest = nullptr;
    for (const auto& popup : popups)
        if (popup->open()) newest = popup.get();
    return newest;
}

bool Popups::blocking() const {
    return top() || std::ranges::any_of(curtains, [](const Ref<Box>& curtain) { return static_cast<bool>(curtain); });
}

} // namespace inkaroo
