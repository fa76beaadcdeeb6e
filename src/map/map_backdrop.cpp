#include "map/map_backdrop.h"

#include "effects/backdrop.h"

namespace inkaroo {

void showMapBackdrop(Backdrop& backdrop, MapType type, bool byTaxi) {
    switch (type) {
    case MapType::normal: return backdrop.addBackground("levelselect_map_halfwidth.png", 2);
    case MapType::maya: return backdrop.addBackground("background06.png", byTaxi ? 1.4 : 1, byTaxi);
    case MapType::shopMain: return backdrop.addBackground("background01.png");
    default: return backdrop.addBackground("background_shop_cat.png");
    }
}

} // namespace inkaroo
