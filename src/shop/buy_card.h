#pragma once

#include "widgets/popup_handle.h"

namespace inkaroo {

class Popups;

inline constexpr double buyCardSide = 200;

// The popup of both kinds of purchase: a blank square card with a buy and a cancel button, which its opener places.
struct BuyCard {
    PopupHandle popup;
    // Swings about the card's centre, with whatever is added to it.
    Ref<Group> card;
};

BuyCard openBuyCard(Popups& popups, Random& random, Vec2 centre, PopupListener listener);

} // namespace inkaroo
