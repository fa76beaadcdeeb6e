/*
 * Celebrates with one sun picture that is made once and lent to a new overlay at each show.
 * `createBackground` must therefore come before `show`. The end of the sun's turn starts the fade,
 * and the end of the fade hands the sun back to the stage.
 */
#include "shop/shop_congrats.h"

#include "frame/constants.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

constexpr double iconScale = 2;
constexpr Timing fading{200ms};

} // namespace

void ShopCongrats::createBackground() {
    background = engine.stage()->make<Image>("shop_risingsun.png", screenCentre);
    background->visible = false;
}

void ShopCongrats::show(std::string_view imageURL) {
    overlay = engine.stage()->make<Group>();
    overlay->insert(background);
    Pose{.scale = 2, .rotation = 0, .alpha = 0.8}.applyTo(*background);
    background->visible = true;
    swallowing = scope.onTouch(background, [](const Touch&) { return true; });
    turning = scope.tween(background, {.rotation = 90}, {1600ms}, [this] { fadeAway(); });

    const Ref<Image> icon = overlay->add<Image>(std::string{imageURL} + ".png");
    const Ref<Image> congrats = overlay->add<Image>("shop_congrats.png", screenCentre);
    scope.tweenFrom(congrats, {.scale = 0.1}, {1000ms, Ease::easeOutElastic}).detach();

    Pose{.x = screenHalfW, .y = -2.5 * icon->height(), .scale = iconScale}.applyTo(*icon);
    // With a text 100 high and an icon 80 high, the icon rests 60 + 80 = 140 above the middle. Its
    // lower edge is then 60 above it, just clear of the text's upper edge at 50.
    const double restY = screenHalfH - 0.6 * congrats->height() - iconScale * icon->height() / 2;
    scope.tween(icon, {.y = restY}, {1000ms, Ease::easeOutBounce}).detach();

    sound_engine.playSound("pearlCatched");
    sound_engine.playSound("newRecord2");
}

void ShopCongrats::fadeAway() {
    swallowing = {};
    // Turns on from 90 to 100, so that the sun does not stand still while it fades.
    turning = scope.tween(background, {.rotation = 100}, fading);
    const auto putAway = [this] {
        // The sun must leave the overlay before that is dropped, since the next show uses it
        // again.
        engine.stage()->insert(background);
        background->visible = false;
        overlay = {};
    };
    scope.tween(overlay, {.alpha = 0}, fading, putAway).detach();
}

} // namespace inkaroo
