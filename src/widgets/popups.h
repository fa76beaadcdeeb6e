#pragma once

#include "engine/roster.h"
#include "widgets/popup_handle.h"

namespace inkaroo {

// Opens the popups and the curtains, and knows which are up.
class Popups : public GameObject {
public:
    // The buy-pearls prompt was confirmed: on to the pearl packs.
    Signal<> gameToShop;
    // It was cancelled: the pearl counter is to go back to its layer and hide.
    Signal<> buyPearlsCancelled;

    explicit Popups(const Context& shared) : GameObject(shared) {}

    PopupHandle open(const PopupOptions& options, PopupListener listener = {});
    // A message with one button, which closes it.
    void notify(std::string text);
    // For when the player cannot pay `amount`. It closes itself. Each callback follows its signal.
    PopupHandle newBuyPearlsPopup(int amount, const Callback& onShop = {}, const Callback& onCancel = {});
    // A bare curtain above every layer, which blocks all touches for as long as its handle lives.
    Owned<Box> newCurtain();

    // The newest one that is open, or null.
    const Popup* top() const;
    // Whether a popup is open or a bare curtain is up.
    bool blocking() const;

private:
    PopupHandle open(const std::shared_ptr<PopupHandle::Link>& link, const PopupOptions& options,
                     PopupListener listener);

    Roster<Popup> popups{engine};
    std::vector<Ref<Box>> curtains;
};

} // namespace inkaroo
