#pragma once

#include "engine/geometry.h"

namespace inkaroo {

struct Context;

// Where the hero will stand when the slot's map is next shown, in this run or a later one.
void saveMapPosition(const Context& context, Vec2 position);
Vec2 loadMapPosition(const Context& context);

} // namespace inkaroo
