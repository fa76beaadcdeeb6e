#pragma once

#include "engine/scope.h"

namespace inkaroo {

// Bobs the object about its present height, and owns its y until the handle goes. It then stays where it is.
Subscription initWaterWobble(Scope& scope, const Ref<Node>& object);

} // namespace inkaroo
