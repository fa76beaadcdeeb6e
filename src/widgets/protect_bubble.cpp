/*
 * Covers the two corner buttons of the bottom row with bubbles that take the first tap in their
 * place. onCreate builds both hidden, and showAll grows them over their corners. Tapping a full
 * bubble pops it, prompts for another tap and starts its slow return. Which prompt appears depends
 * on settings.mode and on the buttons last handed in through setLevelButtons or setMapButtons.
 * Each corner keeps its state in one slot of itemList, and the touch handlers and tween callbacks
 * hold references to that slot.
 */
#include "widgets/protect_bubble.h"

#include "effects/background_fx.h"
#include "effects/cursor.h"
#include "frame/holders.h"
#include "frame/settings.h"
#include "services/sound_engine.h"
#include "util/ratio_pose.h"

namespace inkaroo {
namespace {

constexpr double hiddenScale = 0.01;
constexpr std::string_view bubbleFile = "empty_bubble.png";
constexpr std::string_view backLabel = "click_again_back.png";

} // namespace

ProtectBubbles::ProtectBubbles(const Context& context, Cursor& aim, BackgroundFx& effects)
    : GameObject(context), cursor(aim), background_fx(effects) {}

void ProtectBubbles::onCreate() {
    addProtectBubble(Corner::left);
    addProtectBubble(Corner::right);
}

void ProtectBubbles::addProtectBubble(Corner corner) {
    ProtectBubble& item = at(corner);
    item.bubble = holders.textHolder->make<Image>(bubbleFile, Vec2{cornerX(corner), buttonY});
    item.bubble->blend = Blend::add;
    // The captured reference stays good because itemList is a fixed array whose elements never
    // move. Returning false lets the touch go on to the button beneath.
    const auto bubbleClick = [this, &item](const Touch& touch) {
        // One that is popped or still forming guards nothing.
        if (touch.phase != TouchPhase::ended || item.bubble->alpha < 1) return false;
        pop(item);
        return true;
    };
    scope.onTouch(item.bubble, bubbleClick).detach();
    hideProtectBubble(corner);
}

void ProtectBubbles::setLevelButtons(const Ref<Button>& quit, const Ref<Button>& retry) {
    at(Corner::left).inLevel = {quit, backLabel};
    at(Corner::right).inLevel = {retry, "click_again_retry.png"};
}

void ProtectBubbles::setMapButtons(const Ref<Button>& back, const Ref<Button>& options) {
    at(Corner::left).onMap = {back, backLabel};
    at(Corner::right).onMap = {options, "click_again_menu.png"};
}

double ProtectBubbles::cornerX(Corner corner) const {
    return bottom_row::fit(engine).x.at(corner == Corner::left ? bottom_row::leftCorner : bottom_row::rightCorner);
}

void ProtectBubbles::showAll() {
    const double size = bottom_row::fit(engine).size;
    for (const Corner corner : {Corner::left, Corner::right}) {
        ProtectBubble& item = at(corner);
        item.size = size;
        item.bubble->x = cornerX(corner);
        item.bubble->visible = true;
        // Set at once, not tweened: the click handler tests alpha, so the bubble already guards
        // its button while it is still growing.
        item.bubble->alpha = 1;
        item.tween = scope.tween(item.bubble, ratioPose(engine, {.scale = size}), {1500ms, Ease::easeOutElastic});
    }
}

void ProtectBubbles::hideAll() {
    hideProtectBubble(Corner::left);
    hideProtectBubble(Corner::right);
}

void ProtectBubbles::hideProtectBubble(Corner corner) {
    ProtectBubble& item = at(corner);
    // Dropped before the scale is set, or a growth still under way would go on changing it.
    item.tween = {};
    item.bubble->visible = false;
    item.bubble->setScale(hiddenScale);
    item.clickAgain = {};
}

void ProtectBubbles::pop(ProtectBubble& item) {
    cursor.hide();
    if (settings.mode == ScreenMode::inGame) askAgain(item, item.inLevel);
    if (settings.mode == ScreenMode::showSelectScreen) askAgain(item, item.onMap);

    background_fx.showBubbleCloud(item.bubble->position(), 10, 30, holders.textHolder);
    sound_engine.playSound("zoomIn");

    // At alpha 0 the click handler lets taps through. It takes them again only when the tween is
    // back at 1, after a delay of 3000ms and a growth of 1000ms, so the button is open for about
    // four seconds.
    item.bubble->alpha = 0;
    item.bubble->setScale(hiddenScale);
    const Pose formed = ratioPose(engine, {.scale = item.size, .alpha = 1});
    item.tween = scope.tween(item.bubble, formed, {1000ms, Ease::easeOut, 3000ms});
}

void ProtectBubbles::askAgain(ProtectBubble& item, const Guarded& guarded) {
    // With no button set for this screen there is no nudge and no prompt, but pop still bursts the
    // bubble.
    if (!guarded.button) return;
    guarded.button->nudge(buttonY);

    item.clickAgain = holders.textHolder->make<Image>(guarded.label, item.bubble->position() - Vec2{0, 80});
    item.clickAgain->setScale(0.5);
    scope.tween(item.clickAgain, {.scale = 1.2}, {500ms, Ease::easeOutElastic}).detach();
    const Pose sunk{.y = buttonY - 55, .scale = 0.001};
    // The prompt starts 80 above the row and sinks to 55 above it. The 2200ms delay lets the 500ms
    // growth finish first, so the two tweens do not compete for the scale.
    scope.tween(item.clickAgain, sunk, {1000ms, Ease::easeIn, 2200ms}, [&item] { item.clickAgain = {}; }).detach();
}

} // namespace inkaroo
