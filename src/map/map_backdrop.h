#pragma once

#include "frame/map_type.h"

#include <string_view>

namespace inkaroo {

class Backdrop;

std::string_view mapBackdropFile(MapType type);
// The temple zooms out for those who come to it by air.
void showMapBackdrop(Backdrop& backdrop, MapType type, bool byTaxi = false);

} // namespace inkaroo
