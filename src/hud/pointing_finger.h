#pragma once

#include "engine/image.h"
#include "engine/scope.h"

namespace inkaroo {

class Holders;

// A finger that bobs over the spot to tap, fading in on its way down and out on its way up.
struct PointingFinger {
    Owned<Image> image;
    Subscription bob;
};

PointingFinger addPointingFinger(Scope& scope, const Holders& holders, Vec2 lowPoint, double highY);

} // namespace inkaroo
