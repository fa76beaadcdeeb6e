#pragma once

#include "shop/costumes.h"
#include "widgets/popup_handle.h"

namespace inkaroo {

class DressCostume;
class PearlCounter;
class Popups;
class ShopCongrats;
class ShopItems;

// The price tag that swings beside the hero while it tries a costume on.
class DressPopup : public GameObject {
public:
    struct Links {
        Popups& popups;
        PearlCounter& pearlCounter;
        DressCostume& dress_costume;
        ShopItems& shop_items;
        ShopCongrats& shop_congrats;
    };
    // Called when either button is pressed, before the purchase is made and the saved outfit comes back.
    using OnClosed = std::function<void(bool bought)>;

    DressPopup(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

    void open(const Costume& costume, OnClosed onClosed);

private:
    void answer(const Costume& costume, PopupButton button, const OnClosed& onClosed);
    void buy(const Costume& costume);

    Links links;
    PopupHandle popup;
    PopupHandle prompt;
};

} // namespace inkaroo
