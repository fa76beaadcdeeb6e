#pragma once

#include "engine/group.h"

namespace inkaroo {

// The objects that listen for a touch at this point, in the order they are offered it: the topmost one, its parents,
// then on downward.
std::vector<Ref<Node>> listenersAt(const Ref<Group>& stage, Vec2 point);

} // namespace inkaroo
