#pragma once

#include "effects/endless_motion.h"
#include "engine/image.h"
#include "map/level_lock.h"
#include "map/select_item.h"
#include "store/saved_values.h"

namespace inkaroo {

// A level on a campaign map: a numbered bubble, or the creature of the bonus game.
class LevelBubble : public SelectItem {
public:
    LevelBubble(SelectScreen& screen, const MapLevel& place, LevelMode saved);

    Vec2 position() const override { return level.at; }
    double size() const override;
    std::optional<MapBounce> react() override;

private:
    bool isBonusGame() const;
    void addBubble();
    void addCreature();
    void showOpen();
    void showLocked();
    void makeWayForRock();
    void showBought();
    void addBadge();
    void enter();

    MapLevel level;
    LevelMode mode;
    Owned<Image> image;
    Owned<Group> textHolder;
    Owned<Node> text;
    Owned<Image> newlogo;
    std::optional<LevelLock> lock;
    Tween tween;
    Tween textTween;
    // Its pulse, or its flight.
    TaskHandle badgeMotion;
    Breathing breathing;
};

} // namespace inkaroo
