#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

// A finger that bobs over the spot to tap for as long as it exists, fading in on its way down and out on its way up.
class PointingFinger : public GameObject {
public:
    PointingFinger(const Context& context, Vec2 lowPoint, double highY);

private:
    void rise();
    void sink();

    Owned<Image> image;
    double startY;
    double endY;
    Tween tween;
};

} // namespace inkaroo
