#pragma once

#include "frame/map_type.h"

namespace inkaroo {

class Backdrop;

// The temple zooms out for those who come to it by air.
void showMapBackdrop(Backdrop& backdrop, MapType type, bool byTaxi = false);

} // namespace inkaroo
