#pragma once

#include "actors/hero_gear.h"
#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/level_item.h"

namespace inkaroo {

// Lies in the water until the hero mounts it, and is thrown away after its last shot.
class GunItem final : public LevelItem, public HeldGun {
public:
    static constexpr double halfW = 30;

    GunItem(LevelObjects& level, const GunEntry& entry);

    // Mounts it on the hero, which must be in the mode `gun` already.
    void addInko();
    void shoot(Vec2 target) override;
    Vec2 levelPosition() const override { return home; }
    // Only a gun that still lies in the water can be mounted.
    bool lying() const { return !taken; }
    void onDestroy();

private:
    void throwEmpty(double direction);

    const Vec2 home;
    int shots;
    bool taken = false;
    Ref<Sprite> clip;
    Ref<Image> fallClip;
};

using Gun = Kind<GunItem>;

} // namespace inkaroo
