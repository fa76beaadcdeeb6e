/*
 * Drops a badge in from above the screen, jolts it at each further count and slides it out again;
 * init() must come first, because it makes the badge that the others move.
 */
#include "objects/bullet_count.h"

#include "engine/image.h"
#include "frame/holders.h"
#include "text/fonts.h"

namespace inkaroo {
namespace {

constexpr double shownY = 62;
constexpr double joltedY = 80;
constexpr double hiddenY = -100;

} // namespace

void BulletCount::init() {
    badge = holders.uiHolder->make<Group>(Vec2{90, hiddenY});
    badge->setScale(1.5);
    badge->visible = false;
    badge->add<Image>("hud_ammo.png");

    const Ref<BitmapText>& text = fonts.getFont(FontName::bulletCount);
    badge->insert(text);
    text->setPosition({-33, 15});
    text->setScale(0.77);
}

void BulletCount::show(int count) {
    fonts.setText(FontName::bulletCount, count);
    if (shown) {
        badge->y = joltedY;
        tween = scope.tween(badge, {.y = shownY}, {800ms, Ease::easeOutElastic});
    } else {
        shown = badge->visible = true;
        tween = scope.tween(badge, {.y = shownY}, {1000ms, Ease::easeOutBounce});
    }
}

void BulletCount::hide() {
    // The flag turns false at once, so a show() during the slide out brings the badge down again
    // from where it is.
    if (!std::exchange(shown, false)) return;
    tween = scope.tween(badge, {.y = hiddenY}, {400ms}, [this] { badge->visible = false; });
}

} // namespace inkaroo
