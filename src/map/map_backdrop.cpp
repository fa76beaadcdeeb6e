#include "map/map_backdrop.h"

#include "effects/backdrop.h"

namespace inkaroo {
namespace {

// The map of the sea is half as wide as it is shown.
constexpr double seaMapStretch = 2;
constexpr double templeFromAir = 1.4;

} // namespace

std::string_view mapBackdropFile(MapType type) {
    switch (type) {
    case MapType::normal: return "levelselect_map_halfwidth.png";
    case MapType::maya: return "background06.png";
    case MapType::shopMain: return "background01.png";
    default: return "background_shop_cat.png";
    }
}

void showMapBackdrop(Backdrop& backdrop, MapType type, bool byTaxi) {
    const std::string_view file = mapBackdropFile(type);
    if (type == MapType::normal) return backdrop.addBackground(file, seaMapStretch);
    if (type == MapType::maya && byTaxi) return backdrop.addBackground(file, templeFromAir, true);
    backdrop.addBackground(file);
}

} // namespace inkaroo
