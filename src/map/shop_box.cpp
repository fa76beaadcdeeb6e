#include "map/shop_box.h"

#include "effects/pop_in.h"
#include "effects/water_wobble.h"
#include "frame/holders.h"
#include "map/select_screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace inkaroo {
namespace {

constexpr std::array rooms{MapType::shopGame, MapType::shopHats, MapType::shopAccesoires, MapType::shopUpgrades};

// The boxes come out of the shopkeeper's stall.
constexpr Vec2 stall{364, 748};
constexpr double scatter = 90;
// The two nearest boxes stand this far apart, so a narrow screen has no room for wider ones.
constexpr double widestBox = 208;

} // namespace

ShopBox::ShopBox(SelectScreen& screen, int number, Vec2 at)
    : SelectItem(screen), room(rooms.at(static_cast<std::size_t>(number - 1))),
      image(holders.fxUnderInkoHolder->make<Image>(fmt::format("shop_box_{}.png", number), at)) {
    const Ms extra{decoration.between(0, 1000)};
    drawnSize = std::min(1.0, widestBox / (image->width() * engine.contentScaleX()));
    image->ratioScale(drawnSize, drawnSize);
    tween = popIn(scope, image, 1100ms + extra, 700ms);

    const Vec2 from = stall + Vec2{decoration.between(-scatter, scatter), decoration.between(-scatter, scatter)};
    drift = scope.tweenFrom(image, {.position = from}, {1500ms + extra, Ease::easeOut, 610ms},
                            [this] { drift = initWaterWobble(scope, image); });
}

std::optional<MapBounce> ShopBox::react() {
    map.host.foreseeMap(room);
    tween = swallowHero(image, [this] { map.host.showShop(room); });
    return MapBounce::levelEntered;
}

} // namespace inkaroo
