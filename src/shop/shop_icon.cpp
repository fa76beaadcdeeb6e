/*
 * Slides the shop's entrance and its shadow in from the right, to a place and size that depend on
 * the kind of map. `ShopEntrance` makes the icon on demand and, as the view scrolls, picks the
 * nearest anchor and stores it in the settings. The icon reads it there in `resume`, so a new
 * anchor takes effect by sliding in again. On the maya map the icon keeps to a fixed spot instead.
 */
#include "shop/shop_icon.h"

#include "effects/endless_motion.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "store/database.h"
#include "util/library.h"

#include <array>

namespace inkaroo {
namespace {

constexpr Vec2 parked{parkedX, 0};
constexpr double slideLength = 800;
constexpr Timing slideIn{1200ms, Ease::easeOut, 200ms};

// How the entrance is drawn on a campaign's map. The badge's scales are those on screen.
struct Look {
    double scale;
    double shadowDrop;
    Pose badgeGrown;
    Pose badgeShrunk;
};

constexpr Look normalLook{.scale = 1.2, .shadowDrop = 72, .badgeGrown = {.scale = 1.3}, .badgeShrunk = {.scale = 0.8}};
constexpr Look mayaLook{.scale = 0.95,
                        .shadowDrop = 57,
                        .badgeGrown = {.scale = 1, .alpha = 0.7},
                        .badgeShrunk = {.scale = 0.5, .alpha = 0.05}};
constexpr Vec2 mayaSpot{530, 490};

constexpr std::array<Vec2, 4> anchors{{{478, 724}, {1184, 202}, {1850, 269}, {2470, 684}}};

// The boundaries differ with the direction, so that a hero who dithers at one does not drag the entrance to and fro.
std::optional<Vec2> anchorFor(double viewCentre, bool movingRight) {
    // At 800 a view moving left gets the second anchor, while one moving right gets no answer and
    // so keeps the place it had. Once past 871 to the right, the second anchor holds until the
    // view is back below 784.
    if (viewCentre < 530) return anchors[0];
    if (movingRight) {
        if (viewCentre >= 2230) return anchors[3];
        if (viewCentre > 1574) return anchors[2];
        if (viewCentre > 871) return anchors[1];
    } else {
        if (viewCentre < 784) return anchors[0];
        if (viewCentre < 1453) return anchors[1];
        if (viewCentre < 2072) return anchors[2];
    }
    return std::nullopt;
}

} // namespace

ShopIcon::ShopIcon(const Context& context) : GameObject(context) {
    shad = holders.spriteHolder->make<Image>("schaduw.png", parked);
    image = holders.spriteHolder->make<Group>(parked);
    clip = image->add<Sprite>(library.get(SpriteSetName::shop));
}

void ShopIcon::resume() {
    const bool onMaya = database.levelType() == MapType::maya;
    const Look& look = onMaya ? mayaLook : normalLook;
    const Vec2 rest = onMaya ? mayaSpot : settings.shopIcon;
    baseScale = look.scale;

    image->visible = shad->visible = true;
    Pose{.position = rest + Vec2{slideLength, 0}, .scale = baseScale}.applyTo(*image);
    shad->setPosition(image->position() + Vec2{0, look.shadowDrop});
    clip->play("all");
    // The badge is made only while the saved shop mode is 0, and starts almost invisibly small
    // until the pulse takes over. `stop` drops it, so the next `resume` decides afresh.
    if (!newlogo && database.load(keys::shopMode) == 0) {
        newlogo = image->make<Image>("new.png", Vec2{0, clip->height() * baseScale / 4});
        newlogo->setScale(0.01);
    }

    // The shadow's picture fits the normal look at scale 1, so on the maya map it shrinks to 0.95
    // / 1.2, about 0.79.
    shadTweenIn = scope.tween(shad, {.x = rest.x, .scale = baseScale / normalLook.scale}, slideIn);
    // Capturing `look` by reference is sound although the slide outlasts this call, because it
    // refers to one of the two constants above.
    tween = scope.tween(image, {.x = rest.x}, slideIn, [this, &look] {
        if (newlogo && !pulse) startPulse(look.badgeGrown, look.badgeShrunk);
    });
}

void ShopIcon::startPulse(const Pose& grown, const Pose& shrunk) {
    pulse = repeatLegs(scope, newlogo, [=, this](int leg) {
        // Even legs grow and odd ones shrink. The badge is a child of the scaled group, so a scale
        // meant for the screen is divided by the group's: 1.3 becomes 1.3 / 1.2, about 1.08.
        Pose to = leg % 2 == 0 ? grown : shrunk;
        *to.scale /= baseScale;
        return badgeLeg(decoration, to, 900ms);
    });
}

void ShopIcon::resumeAfter(Ms delay) {
    shopTimer = scope.after(delay, [this] { resume(); });
}

void ShopIcon::stop() {
    scope.cancelAll();
    clip->pause();
    image->visible = shad->visible = false;
    newlogo = {};
}

void ShopIcon::squash() {
    image->setScale(0.4 * baseScale, 1.5 * baseScale);
    tween = scope.tween(image, {.scale = baseScale}, {squashTime, Ease::easeOutElastic});
}

void ShopEntrance::addIcon(std::optional<Ms> delay) {
    if (obj && obj->image->visible) return;
    if (!obj) obj.emplace(context());
    delay ? obj->resumeAfter(*delay) : obj->resume();
}

void ShopEntrance::checkXY(double cameraX, double scrollDX) {
    // The holder moves against the view, hence both changes of sign. A standstill counts as moving
    // left.
    const Vec2 chosen = anchorFor(-cameraX, scrollDX < 0).value_or(settings.shopIcon);
    // Only a change of place calls `resume`, or the slide would start over each frame. The choice
    // is stored even when there is no icon yet.
    if (std::exchange(settings.shopIcon, chosen) != chosen && obj) obj->resume();
}

void ShopEntrance::stop() {
    if (obj) obj->stop();
}

} // namespace inkaroo
