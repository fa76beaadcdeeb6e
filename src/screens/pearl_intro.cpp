/*
 * Sets the scene for catching a first pearl: bubbles, the hero, one pearl, a title and a sign. The
 * title pops in and moves up after 1.2 seconds, unless the catch removes it sooner. The sign stays
 * until the owner calls sendSignAway().
 */
#include "screens/pearl_intro.h"

#include "actors/hero.h"
#include "effects/background_fx.h"
#include "effects/pop_in.h"
#include "frame/holders.h"
#include "frame/map_pearls.h"
#include "objects/pearl.h"
#include "screens/screen_links.h"
#include "shop/shop_icon.h"
#include "store/database.h"

namespace inkaroo {
namespace {

// Both the saved value that due() looks for and the number of the pearl's area.
constexpr int firstMapPearl = 1;

} // namespace

bool PearlIntro::due(Database& database) {
    return database.levelType() == MapType::normal && database.load(keys::pearlLevel0) == firstMapPearl;
}

PearlIntro::PearlIntro(const Context& context, const ScreenLinks& links)
    : GameObject(context), title(holders.hudHolder->make<Image>("catch_the_pearl.png", screenCentre)),
      sign(holders.spriteHolder->make<Image>("pearl_wanted.png", Vec2{220, 608})) {
    links.background_fx.showFullScreenBubbles();
    links.inko.reset(HeroType::levelSelect);
    links.pearl.addMapPearl(mapPearlArea(firstMapPearl, MapType::normal));
    sign->setScale(1.3);

    titleTween = popIn(scope, title, 1200ms, 60ms);
    titleTimer = scope.after(1200ms, [this] { moveTitleUp(); });
    const auto onCatch = [this, &links] {
        // The timer goes before the title, or moveTitleUp() could run for an image that is gone.
        titleTimer = {};
        title = {};
        links.shop_icon.addIcon(2000ms);
    };
    scope.listen(links.pearl.firstPearlCaught, onCatch).detach();
}

void PearlIntro::moveTitleUp() {
    titleTween = scope.tween(title, {.y = 70, .scale = 0.6}, {600ms, Ease::easeOut});
}

void PearlIntro::sendSignAway() {
    // The picture is released only when the tween has ended, 300 units below the screen.
    const Pose away{.position = Vec2{300, screenH + 300}, .rotation = 500};
    scope.tween(sign, away, {1000ms, Ease::easeIn, 50ms}, [this] { sign = {}; }).detach();
}

} // namespace inkaroo
