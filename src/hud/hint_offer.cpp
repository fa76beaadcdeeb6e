/*
 * Sells the current level's hint for pearls and shows it. A press shows a bought hint at once, or
 * else opens an offer with the professor and the pearl counter. Confirming pays and records the
 * purchase, or leads to the pearl shop's popup when the total is too small. Each way out must also
 * put the counter away, as it was raised above the curtain for the offer.
 */
#include "hud/hint_offer.h"

#include "effects/cursor.h"
#include "frame/result_vars.h"
#include "hud/hint.h"
#include "hud/pearl_counter.h"
#include "levels/level_data.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "widgets/popups.h"

#include <fmt/format.h>

namespace inkaroo {

HintOffer::HintOffer(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {
    // The buy-pearls popup leaves the counter up, so cancelling it has to clear that here.
    scope.listen(links.popups.buyPearlsCancelled, [this] { putCounterAway(); }).detach();
}

bool HintOffer::available() const {
    return getHint(database.campaign(), links.result_vars.currentLevel).has_value();
}

bool HintOffer::bought() const {
    // The mere presence of the record counts, whatever its value.
    return database.find(keys::hint(database.campaign(), links.result_vars.currentLevel)).has_value();
}

void HintOffer::onHintButton() {
    // The start of this touch went on to the level, and aimed the hero.
    links.cursor.hide();
    if (bought()) {
        showBoughtHint();
        return;
    }
    popup = links.popups.open(
        {.text = fmt::format("for {} pearls i will reveal the first move!", hintCost), .autoClose = true},
        [this](PopupButton button) { onHintOfferClick(button == PopupButton::confirm); });
    professor.addProf();
    links.pearlCounter.showPearlCounter({}, true);
    links.pearlCounter.raiseAboveCurtain();
}

void HintOffer::dismiss() {
    // Without a popup the counter was not raised from here, and is left alone.
    if (popup) putCounterAway();
    popup = {};
    professor.remove();
}

void HintOffer::onHintOfferClick(bool confirmed) {
    if (confirmed)
        onHintOfferConfirm();
    else
        putCounterAway();
    professor.endProf();
}

void HintOffer::onHintOfferConfirm() {
    // Logged before the total is checked, so each "buy" is followed by either "bought" or
    // "to_shop".
    analytics_utils.logEvent(eventName("buy"));
    buyHint();
    sound_engine.playSound("zoomIn");
    links.pearlCounter.lowerToHud();
}

void HintOffer::buyHint() {
    // A total of exactly the cost is enough.
    if (database.load(keys::totalPearls) < hintCost) {
        // The name is fixed now, because the shop has taken the campaign's place by the time it is logged.
        popup = links.popups.newBuyPearlsPopup(
            hintCost, [this, event = eventName("to_shop")] { analytics_utils.logEvent(event); });
        return;
    }
    links.pearlCounter.updatePearlCounter(database.add(keys::totalPearls, -hintCost));
    // Saved per campaign and level, so later presses show this hint free of charge.
    database.save(keys::hint(database.campaign(), links.result_vars.currentLevel), 1);
    showBoughtHint();
    links.pearlCounter.hidePearlCounter();
    analytics_utils.logEvent(eventName("bought"));
}

void HintOffer::showBoughtHint() {
    // `value` throws if the level has no hint; the HUD brings the button in only when `available`
    // says there is one.
    links.hint.addPointFinger(getHint(database.campaign(), links.result_vars.currentLevel).value());
    professor.addProf(1500ms);
    hintShown.emit();
}

void HintOffer::putCounterAway() {
    links.pearlCounter.lowerToHud();
    links.pearlCounter.hidePearlCounter();
}

// Step "bought" on level 7 gives the campaign's text, then "hint_popup_bought_level_7".
std::string HintOffer::eventName(std::string_view step) const {
    return fmt::format("{} hint_popup_{}_level_{}", toText(database.campaign()), step, links.result_vars.currentLevel);
}

} // namespace inkaroo
