#pragma once

#include "engine/sprite.h"
#include "levels/level_data.h"
#include "services/game_object.h"

namespace inkaroo {

// The band of rippling light along the top or the bottom of a level.
class Reflection : public GameObject {
public:
    explicit Reflection(const Context& shared) : GameObject(shared) {}
    void createReflection();

    void showReflection(ReflectionEdge side, Colour colour, double alpha);
    void hideReflection();
    // Changes the one on show. The side "none" leaves it where it is.
    void setRefelectionColor(ReflectionEdge side, Colour colour, std::optional<double> fadeToAlpha,
                             std::optional<double> yScale);

private:
    void moveTo(ReflectionEdge side);

    Owned<Sprite> clip;
    Tween fade;
};

} // namespace inkaroo
