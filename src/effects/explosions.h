#pragma once

#include "engine/sprite.h"
#include "services/game_object.h"

#include <array>

namespace inkaroo {

enum class ExplosionStyle { plain, acid, shopGame, vodada, catchPearl };

// Two explosions, either of which can take any style.
class Explosions : public GameObject {
public:
    explicit Explosions(const Context& shared) : GameObject(shared) {}
    void createExplosions();

    // Does nothing at all while both are busy.
    void showExplosion(Vec2 at, ExplosionStyle style);

private:
    struct Explosion {
        Owned<Group> image;
        Ref<Sprite> clip;
    };

    std::array<Explosion, 2> explosions;
};

} // namespace inkaroo
