#pragma once

#include "engine/image.h"
#include "map/select_item.h"

namespace inkaroo {

// Something on sale in a shop room, floating in its glass bubble.
class RoomItem : public SelectItem {
public:
    Vec2 position() const override { return image->position(); }
    double size() const override;
    std::optional<MapBounce> react() override;

    // Spins for attention.
    void wobble();

protected:
    // The key names its picture.
    RoomItem(SelectScreen& screen, const std::string& key, Vec2 at, double bubbleSize);

    // What touching it does. It answers whether the hero bounces off.
    virtual bool use() = 0;

    Owned<Image> image;

private:
    void spinImage(double fromScale, Ms time, Ms delay = {});
    void springBubble(double fromScale, Ms time, Ms delay = {});

    Owned<Image> bubble;
    double bubbleScale;
    Tween tween;
    Tween bubbleTween;
};

} // namespace inkaroo
