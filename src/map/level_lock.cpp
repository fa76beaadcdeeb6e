/*
 * Takes a locked level from its lock, through a rock that asks for pearls, to an opened level.
 * What a bump does depends on the handles held: with `lock` set it explodes and the rock drops,
 * and after that it makes an offer unless `popup` is set. The popup's answer leads to the price
 * check, which either ends in a second popup or takes the pearls, stores the level as open and
 * emits `bought`.
 */
#include "map/level_lock.h"

#include "effects/background_fx.h"
#include "effects/pop_in.h"
#include "frame/holders.h"
#include "hud/pearl_counter.h"
#include "map/map_links.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "widgets/popups.h"

#include <fmt/format.h>

namespace inkaroo {
namespace {

constexpr Vec2 rockPivot{25, 40};
// A rock left of this faces the other way.
constexpr double mirrorBeforeX = 250;
constexpr double hopHeight = 40;

} // namespace

LevelLock::LevelLock(const Context& context, const MapLinks& neighbours, Scope& bubbleScope, const MapLevel& place,
                     double size)
    : Context(context), links(neighbours), scope(bubbleScope), level(place) {
    const Vec2 offset = level.campaign == Campaign::normal ? Vec2{-5, -5} : Vec2{4, 4};
    lock = holders.fxUnderInkoHolder->make<Image>("level_locked.png", level.at + offset);
    lock->ratioScale(size, size);
    tween = popIn(scope, lock, 2500ms, 800ms);
}

void LevelLock::bump() {
    if (lock)
        explode();
    else if (!popup)
        offerLevel();
}

void LevelLock::explode() {
    sound_engine.playSound("explosion2");
    // Emptying the handle is what turns the next bump into an offer.
    lock = {};
    links.background_fx.showExplosion(level.at);
    links.background_fx.showBubbleCloud(level.at, 10, 30, holders.fxHolder);
    dropRock();
    exploded.emit();
}

Vec2 LevelLock::rockRest() const {
    return level.at + Vec2{7, 0};
}

void LevelLock::dropRock() {
    payRock = holders.fxUnderInkoHolder->make<Image>("level_pay_closed.png", rockRest());
    payRock->pivot = rockPivot;
    // The test uses the rock's own x, 7 right of the level: a level at x 242 gives 249 and is
    // mirrored, one at 243 gives 250 and is not.
    if (payRock->x < mirrorBeforeX) payRock->xScale = -1;
    tween = scope.tweenFrom(payRock, {.y = -60}, {1100ms, Ease::easeOutBounce});
}

void LevelLock::offerLevel() {
    // The hop back is started from the first tween's end, so the two don't fight over y. For a
    // level at y 304 the rock goes to 264 and then bounces back to 304.
    tween = scope.tween(payRock, {.y = level.at.y - hopHeight}, {300ms, Ease::easeOut}, [this] {
        tween = scope.tween(payRock, {.y = level.at.y}, {400ms, Ease::easeOutBounce});
    });

    // The price is stored before it is first shown, so the text here and the check after the
    // confirmation read the same value.
    if (!database.find(keys::levelCost)) database.save(keys::levelCost, startlevelCost);
    const auto text = fmt::format("gimme {} pearls and i will open this level!", database.load(keys::levelCost));
    popup = links.popups.open({.text = text, .autoClose = true}, [this](PopupButton button) {
        const bool confirmed = button == PopupButton::confirm;
        logPurchase(confirmed ? "popup_confirm" : "popup_quit");
        if (confirmed) checkBuyLevelPearls();
        sound_engine.playSound(confirmed ? "zoomIn" : "zoomOut");
    });
}

void LevelLock::checkBuyLevelPearls() {
    const int price = database.load(keys::levelCost);
    // Having exactly the price is enough: 50 pearls buy a level at 50 and leave 0.
    if (price > database.load(keys::totalPearls)) {
        popup = links.popups.newBuyPearlsPopup(
            price, [this] { logPurchase("canceled_to_shop"); }, [this] { logPurchase("canceled"); });
        return;
    }
    links.pearlCounter.updatePearlCounter(database.add(keys::totalPearls, -price));
    // The key carries no campaign or level, so each purchase raises the price of all levels still
    // locked.
    database.add(keys::levelCost, levelCostUp);
    database.save(keys::levelMode(level.campaign, level.number), LevelMode::open);

    payRock = {};
    links.background_fx.showBubbleCloud(rockRest() + Vec2{0, 13}, 30, 30, holders.fx2Holder);
    bought.emit();
    logPurchase("finished");
}

void LevelLock::logPurchase(std::string_view step) {
    // Step and number are joined without a separator: "popup_quit" on level 7 ends in
    // "buy_level_popup_quit7".
    analytics_utils.logEvent(fmt::format("{} buy_level_{}{}", toText(level.campaign), step, level.number));
}

} // namespace inkaroo
