#pragma once

#include "engine/engine.h"
#include "frame/map_type.h"

namespace inkaroo {

// The share of their size at which the pictures of a map's items, kept in proportion, go on this screen: whole while
// its bubbles and movie spots still lie within its sides and apart as on 2:3, and else all shrunk alike to their look
// on 2:3 (`rowFit`).
double mapItemSize(const Engine& engine, MapType type);

} // namespace inkaroo
