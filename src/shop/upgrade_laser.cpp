/*
 * Hangs one beam and a row of drifting glows in the hero's own group, and fades them together
 * through that group's alpha. Cannon, gun and cursor events ask for the beam, which comes up when
 * the matching upgrade is active; the shop's preview shows it without that check. The flag
 * `hidden` holds the wanted state rather than the progress of the fade, and both the fades and the
 * movement of the glows go by it.
 */
#include "shop/upgrade_laser.h"

#include "actors/hero.h"
#include "effects/cursor.h"

#include <algorithm>

namespace inkaroo {
namespace {

// Where the beam starts, in the hero's group.
constexpr Vec2 atMuzzle{92, -1};
constexpr Vec2 atHead{77, -1};
constexpr Timing fading{500ms};

constexpr Ms glowInterval = 500ms;
constexpr Ms glowLife = 2500ms;
// In units and in degrees of its pulse, a frame.
constexpr double glowSpeed = 8;
constexpr double glowAlpha = 0.5;
constexpr double glowReach = 323;
constexpr double pulseRadius = 0.2;

constexpr Colour colourOf(Upgrade laser) {
    if (laser == Upgrade::cannonlaser) return {255, 0, 0};
    if (laser == Upgrade::gunlaser) return {0, 255, 0};
    return Colour::white();
}

} // namespace

UpgradeLaser::UpgradeLaser(const Context& context, Hero& hero, Cursor& cursor)
    : GameObject(context), inko(hero), group(hero.group->make<Group>()) {
    group->blend = Blend::add;
    group->visible = false;
    group->alpha = 0;

    // The pictures are drawn pointing up.
    const Ref<Image> beam = group->add<Image>("upgrade_laser.png");
    // After a quarter turn the picture's height runs along x, which is why the shift is half the
    // height and not half the width.
    Pose{.x = beam->height() / 2, .rotation = 90}.applyTo(*beam);
    Ms delay{};
    for (Glow& glow : glows) {
        glow.image = group->add<Image>("laser.png");
        glow.image->rotation = 90;
        glow.image->visible = false;
        // The first launches are staggered: the first glow starts at 0 ms, the second at 500 ms,
        // the third at 1000 ms. The captured reference stays good because `glows` is a fixed array
        // in this object.
        scope.after(delay, [this, &glow] { launch(glow); }).detach();
        delay += glowInterval;
    }

    scope.eachFrame([this] { moveGlows(); }).detach();
    scope.listen(inko.cannonEvent, [this](Passage passage) { onCannon(passage); }).detach();
    scope.listen(inko.gunEvent, [this](Passage passage) { onGun(passage); }).detach();
    scope.listen(inko.resetEvent, [this] { reset(); }).detach();
    scope.listen(cursor.events, [this](CursorEvent event) { onCursor(event); }).detach();
}

void UpgradeLaser::setActiveTypes(std::vector<Upgrade> lasers) {
    activeTypes = std::move(lasers);
    reset();
}

void UpgradeLaser::onCannon(Passage passage) {
    inCannon = passage == Passage::enter;
    if (!inCannon) return hide();
    group->setPosition(atMuzzle);
    showIfActive(Upgrade::cannonlaser);
}

void UpgradeLaser::onGun(Passage passage) {
    withGun = passage == Passage::enter;
    if (!withGun) return hide();
    group->setPosition(atHead);
    showIfActive(Upgrade::gunlaser);
}

void UpgradeLaser::onCursor(CursorEvent event) {
    if (event == CursorEvent::down) group->setPosition(atHead);
    // In a cannon or with the gun, the passage events govern the beam, so a press or a release
    // must neither show nor hide it.
    if (inCannon || withGun) return;
    event == CursorEvent::down ? showIfActive(Upgrade::aimlaser) : hide();
}

void UpgradeLaser::reset() {
    const bool preview = inko.mode() == HeroMode::addToBuyPopUp;
    group->setPosition(preview ? atHead : atMuzzle);
    preview ? show() : hide();
    if (!activeTypes.empty()) group->tint = colourOf(activeTypes.front());
}

void UpgradeLaser::showIfActive(Upgrade type) {
    // An upgrade that is not active leaves both the beam and its tint as they are.
    if (std::ranges::count(activeTypes, type) == 0) return;
    group->tint = colourOf(type);
    show();
}

void UpgradeLaser::show() {
    // Only a real change of state starts a fade, so repeated calls do not restart it.
    if (!std::exchange(hidden, false)) return;
    group->visible = true;
    fade = scope.tween(group, {.alpha = 1}, fading);
}

void UpgradeLaser::hide() {
    if (std::exchange(hidden, true)) return;
    // The group stays visible until the fade ends, or the beam would vanish at once.
    fade = scope.tween(group, {.alpha = 0}, fading, [this] { group->visible = false; });
}

void UpgradeLaser::launch(Glow& glow) {
    glow.phase = 0;
    glow.image->x = 0;
    glow.image->visible = true;
    // Each launch books the next one, so a glow goes back to the muzzle every 2500 ms, also while
    // the beam is hidden.
    scope.after(glowLife, [this, &glow] { launch(glow); }).detach();
}

void UpgradeLaser::moveGlows() {
    if (hidden) return;
    for (auto& [image, phase] : glows) {
        image->x += glowSpeed;
        phase += glowSpeed;
        // The alpha falls evenly from 0.5 at the start to 0 at 323 units: at x = 160 it is about
        // 0.25. Beyond the reach the clamp keeps it from going negative.
        image->alpha = glowAlpha * std::max(1 - image->x / glowReach, 0.0);
        image->setScale(1 + pulseRadius * std::sin(phase * PIrot));
    }
}

} // namespace inkaroo
