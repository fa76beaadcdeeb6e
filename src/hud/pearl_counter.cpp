/*
 * Slides the pearl count between a place above the screen and the top right corner. The number is
 * the saved total less the pearls held back, so pearls can be saved first and counted up later
 * through bringIn. mode changes when a slide starts, not when it ends, and it decides whether a
 * show or a hide has anything to do.
 */
#include "hud/pearl_counter.h"

#include "frame/holders.h"
#include "frame/settings.h"
#include "store/database.h"
#include "text/fonts.h"

#include <algorithm>

namespace inkaroo {
namespace {

constexpr double hiddenY = -46;
constexpr double shownY = 34;
constexpr double iconX = screenW - 114;
// The back is as wide as this many of its pictures, and a quarter picture more for each unit of the digits.
constexpr double backMargins = 8;

} // namespace

void PearlCounter::initPearlCounter() {
    if (group) return;
    group = holders.hud2Holder->make<Group>(Vec2{50, hiddenY});
    group->visible = false;
    pearlBack = group->add<Image>("black_pixel.png", Vec2{iconX + 15, 0});
    pearlBack->pivot = {2, 0};
    pearlBack->yScale = 11;
    group->add<Image>("pearl_back.png", Vec2{iconX, 0});
    group->insert(fonts.setText(FontName::pearl, database.load(keys::totalPearls)));
}

void PearlCounter::showPearlCounter(std::optional<Ms> autoHide, bool force) {
    // Set before the checks below, so a counter that is already up gets a new time to hide as
    // well.
    if (autoHide) timer = scope.after(*autoHide, [this] { hidePearlCounter(); });
    if (shown() || !(force || database.find(keys::firstPearl))) return;
    mode = Mode::shown;
    group->visible = true;
    const Ms delay = settings.mode == ScreenMode::showSelectScreen ? 700ms : 0ms;
    transition = scope.tween(group, {.y = shownY}, {500ms, Ease::easeOut, delay});
}

void PearlCounter::hidePearlCounter() {
    if (!shown() || settings.mode == ScreenMode::showSelectScreen) return;
    mode = Mode::hidden;
    transition = scope.tween(group, {.y = hiddenY}, {300ms, Ease::easeIn}, [this] { group->visible = false; });
}

void PearlCounter::hidePearlCounterAtOnce() {
    if (!group) return;
    // Marked hidden and parked where a show slides in from, or the map after the slot screen would show no counter.
    mode = Mode::hidden;
    // The slide ends first, or it would go on moving the group away from where it is parked.
    transition = {};
    group->visible = false;
    group->y = hiddenY;
}

void PearlCounter::updatePearlCounter(std::optional<int> value) {
    // With 12 pearls saved and 3 held back this shows 9.
    const int pearls = std::max((value ? *value : database.load(keys::totalPearls)) - heldBack, 0);
    // The presence of the key is what counts, not its value: showPearlCounter only asks whether
    // find has an answer, and a saved false is one.
    if (pearls >= 1 && !database.find(keys::firstPearl)) database.save(keys::firstPearl, false);
    pearlBack->xScale = backMargins + 0.25 * fonts.setText(FontName::pearl, pearls)->width();
}

void PearlCounter::updateAndShowPearlCounter(std::optional<Ms> autoHide) {
    updatePearlCounter();
    showPearlCounter(autoHide);
}

void PearlCounter::bringIn() {
    heldBack = std::max(heldBack - 1, 0);
    updateAndShowPearlCounter();
}

void PearlCounter::raiseAboveCurtain() {
    holders.helpStarHolder->insert(group);
}

void PearlCounter::lowerToHud() {
    holders.hud2Holder->insert(group);
}

} // namespace inkaroo
