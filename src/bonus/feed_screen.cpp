/*
 * Runs the entrance to the bonus game, from the creature's drop onto the screen to its burst. A
 * touch tries to pay: with enough pearls the fee is taken at once and ten pearls fly to the
 * creature, otherwise a prompt to buy more opens. Each pearl that is fed makes it grow, and the
 * last one bursts it, starts the music and emits `burst`.
 */
#include "bonus/feed_screen.h"

#include "effects/background_fx.h"
#include "frame/holders.h"
#include "hud/game_hud.h"
#include "hud/pearl_counter.h"
#include "objects/reward_pearls.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "util/library.h"
#include "widgets/click_circle.h"
#include "widgets/help_star.h"
#include "widgets/popups.h"

namespace inkaroo {
namespace {

constexpr int fee = 10;
constexpr Vec2 seat{screenHalfW, 340};
constexpr Vec2 growthPerPearl{1.04, 1.005};

} // namespace

FeedScreen::FeedScreen(const Context& context, const BonusLinks& links)
    : GameObject(context), BonusLinks(links),
      vodada(holders.fxUnderInkoHolder->make<Sprite>(library.get(SpriteSetName::vodada), Vec2{seat.x, -300})) {
    helpCard.emplace(context);
    dropIn();
    help_star.init("feed vodada " + std::to_string(fee) + " pearls to start minigame!",
                   {.delay = 3000ms, .scale = 0.77, .yOffset = 50});
    gameHud.showGameHud({.noMoves = true, .noRetry = true});
    click_circle.addHand(seat, 8000ms);
    pearlCounter.updateAndShowPearlCounter();
}

void FeedScreen::dropIn() {
    vodada->ratioScale(size.x, size.y);
    vodada->play("wait");
    // Seated after 1000 + 1700 = 2700 ms, shortly before the help text's delay of 3000 ms is over.
    scope.tween(vodada, {.y = seat.y}, {1700ms, Ease::easeOutBounce, 1000ms}).detach();
    touches = scope.onTouch(vodada, [this](const Touch&) {
        // While the timer set by a failed payment runs, touches are taken but do nothing.
        if (!payGate) tryToPay();
        return true;
    });
}

void FeedScreen::tryToPay() {
    if (database.load(keys::totalPearls) >= fee) {
        // The fee leaves the saved total before the first pearl flies, so the flight that follows
        // is for show.
        pearlCounter.updatePearlCounter(database.add(keys::totalPearls, -fee));
        return startFeeding();
    }
    // Every phase of a touch comes here, and one touch must open one prompt.
    payGate = scope.after(500ms, [] {});
    popups.newBuyPearlsPopup(fee, scope.guard([this] { leftForShop.emit(); })).detach();
}

void FeedScreen::startFeeding() {
    // Ends the touch listener before anything else, so that the fee cannot be taken twice.
    touches = {};
    helpCard.reset();
    help_star.stop();
    click_circle.hideClickCircle();
    gameHud.hideGameHud();
    sound_engine.playSound("good");
    riseBubble();
    const auto send = [this] { sendPearl(); };
    // Sends `fee` pearls, one each 100 ms. `feedVodada` waits for the same number, so both must go
    // on using `fee`.
    scope.every(100ms, send, fee).detach();
    scope.listen(showPearls.fed, [this] { feedVodada(); }).detach();
}

void FeedScreen::sendPearl() {
    const Vec2 mouth = vodada->position() + Vec2{30, decoration.between(-20, 20)};
    showPearls.showExplosionPearl(counterPoint, mouth, decoration.between(90, 180), FlightMode::feed);
}

void FeedScreen::feedVodada() {
    // The eating animation starts with the first pearl and is not restarted by the others.
    if (++pearlCount == 1) vodada->play("eat");
    // The growth multiplies, and the negative width keeps its sign. After ten pearls the width is
    // about -1.48 and the height about 1.05.
    size = {size.x * growthPerPearl.x, size.y * growthPerPearl.y};
    vodada->ratioScale(size.x, size.y);
    sound_engine.playOneOf("slok", 2);
    if (pearlCount != fee) return;

    background_fx.showExplosion(vodada->position() + Vec2{12, 0}, ExplosionStyle::vodada);
    vodada->remove();
    sound_engine.playSound("balloonPop");
    sound_engine.playMusic("music_bonus");
    burst.emit(vodada->position());
}

void FeedScreen::riseBubble() {
    const Vec2 start{decoration.between(0, screenW), screenH + 10};
    background_fx.showBreathBubble(
        start, {.frame = decoration.integer(1, 2), .size = decoration.between(0.5, 3), .parent = holders.textHolder});
    // Each bubble schedules the next after 1 to 1000 ms. There is no count to end this, so it must
    // be started just once.
    scope.after(Ms{decoration.integer(1, 1000)}, [this] { riseBubble(); }).detach();
}

} // namespace inkaroo
