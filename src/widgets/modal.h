#pragma once

#include "engine/group.h"
#include "engine/shapes.h"

namespace inkaroo {

// A black sheet over the whole screen that swallows every touch, until its `touchHandlers` are cleared.
Owned<Box> makeCurtain(const Ref<Group>& layer, double alpha);

} // namespace inkaroo
