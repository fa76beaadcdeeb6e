#pragma once

#include "map/select_item.h"

namespace inkaroo {

// The shop's turtle, as a thing to swim into.
class ShopEntranceItem : public SelectItem {
public:
    explicit ShopEntranceItem(SelectScreen& screen);

    Vec2 position() const override;
    // It stretches with the screen.
    double widening() const override { return 1; }
    std::optional<MapBounce> react() override;
};

// The same for the level editor's icon.
class EditorEntranceItem : public SelectItem {
public:
    explicit EditorEntranceItem(SelectScreen& screen);

    Vec2 position() const override;
    // It stretches with the screen.
    double widening() const override { return 1; }
    std::optional<MapBounce> react() override;
};

} // namespace inkaroo
