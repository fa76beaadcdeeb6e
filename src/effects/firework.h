#pragma once

#include "engine/image.h"
#include "services/game_object.h"
#include "util/sprite_pool.h"

namespace inkaroo {

// Bursts of coloured sparks. A burst always shows all that it asks for.
class Firework : public GameObject {
public:
    explicit Firework(const Context& shared);
    void onCreate();

    // The sparks fly from half the radius to all of it. Without a parent they are drawn in `textHolder`.
    void addParticles(int count, Vec2 at, std::optional<double> radius = {}, const Ref<Group>& parent = {});

private:
    struct FireworkSpark {
        Owned<Image> mc;
        Tween tween;
    };

    FireworkSpark makeSpark();
    void fadeOut(FireworkSpark& spark, double timeMultiplier);

    SpritePool<FireworkSpark> pool;
};

} // namespace inkaroo
