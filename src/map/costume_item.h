#pragma once

#include "map/room_item.h"

namespace inkaroo {

struct Costume;

// A hat, an accessory or an upgrade in its shop room.
class CostumeItem : public RoomItem {
public:
    CostumeItem(SelectScreen& screen, const Costume& onSale, Vec2 at);

private:
    bool use() override;

    bool owned() const;
    void addSeal();
    // What is worn is faint in its bubble, and shows the undress badge in place of its seal.
    void hideIfCurrentClothing();
    void showMark(const Ref<Image>& shown, const Ref<Image>& hidden, Ms delay = {});

    // The hero leaves the room for the buy popup, and drops back in when that closes.
    void tryOn();
    void onDressPopupClosed(bool bought);

    const Costume& costume;
    Owned<Image> purchased;
    Owned<Image> undress;
    Tween markTween;
    Vec2 oldInko;
};

} // namespace inkaroo
