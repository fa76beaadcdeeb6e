#pragma once

#include "map/room_item.h"

namespace inkaroo {

// A hat, an accessory or an upgrade in its shop room.
class CostumeItem : public RoomItem {
public:
    CostumeItem(SelectScreen& screen, int number, Vec2 at);

private:
    bool use() override;

    void addSeal();
    // What is worn is faint in its bubble, and shows the undress badge in place of its seal.
    void hideIfCurrentClothing(bool worn);
    void showMark(const Ref<Image>& shown, const Ref<Image>& hidden, Ms delay = {});

    // The hero leaves the room for the buy popup, and drops back in when that closes.
    void leaveForTryOn();
    void onDressPopupClosed(bool bought);

    int itemIndex;
    Owned<Image> purchased;
    Owned<Image> undress;
    Tween markTween;
    Vec2 oldInko;
};

} // namespace inkaroo
