/*
 * Runs the credits as a screen of their own, from show to destroy. show hides the score, puts the
 * backdrop in front, and starts the roll and the bubbles. A tap on the backdrop brings up a quit
 * button, and a tap on that calls destroy, which takes everything down, brings the score back and
 * calls the callback given to show.
 */
#include "screens/end_credits.h"

#include "effects/background_fx.h"
#include "effects/pop_in.h"
#include "frame/holders.h"
#include "hud/total_score.h"
#include "services/analytics_utils.h"
#include "services/play_timer.h"
#include "services/sound_engine.h"

namespace inkaroo {
namespace {

// The white names would be lost in the grotto's full light.
constexpr Colour dimmed{140, 120, 175};

} // namespace

EndCredits::EndCredits(const Context& context, const Links& neighbours)
    : GameObject(context), links(neighbours), bubbles(context, links.background_fx, BubbleStream::Kind::lively) {}

void EndCredits::show(Callback onDone) {
    done = std::move(onDone);
    links.playTimer.saveCompleteTime();
    analytics_utils.logEvent("screen_end_credits");
    links.totalScore.hide();
    links.background_fx.resetAllBubble();

    getReady();
    // On top of whatever has come since.
    holders.hud2Holder->insert(backdrop);
    listenToBackdrop();
    roll.emplace(context(), links.toasty, backdrop);
    bubbles.start();
}

void EndCredits::getReady() {
    // show calls this too, so a backdrop and pictures laid out earlier are kept and not made
    // twice.
    if (backdrop) return;
    backdrop = holders.hud2Holder->make<Image>("background00.png", screenCentre);
    backdrop->tint = dimmed;
    backdrop->alpha = 0;
    for (const std::string_view file : creditsPictures) {
        pictures.push_back(holders.hud2Holder->make<Image>(file));
        pictures.back()->alpha = 0;
    }
}

void EndCredits::listenToBackdrop() {
    // The backdrop starts clear and the roll fades it out again later, yet a tap on it must still
    // bring up the button.
    backdrop->touchableWhenClear = true;
    const auto backdropClick = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended && !quitButton) showQuitButton();
        return true;
    };
    scope.onTouch(backdrop, backdropClick).detach();
}

void EndCredits::showQuitButton() {
    quitButton = engine.stage()->make<Image>("button_quit.png", Vec2{60, screenH - 60});
    quitButton->retainRatio();
    popIn(scope, quitButton, 1000ms).detach();
    // Once the button has gone, backdropClick finds quitButton empty and can show a new one.
    scope.after(4000ms, [this] { quitButton = {}; }).detach();
    const auto quitClick = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) destroy();
        return true;
    };
    scope.onTouch(quitButton, quitClick).detach();
}

void EndCredits::destroy() {
    links.totalScore.showScoreUi();
    scope.cancelAll();
    bubbles.stop();
    roll.reset();
    quitButton = {};
    backdrop = {};
    pictures.clear();
    sound_engine.stopMusic();
    // done is emptied before the call, so a callback that starts the credits again does not have
    // its new one wiped.
    std::exchange(done, {})();
}

} // namespace inkaroo
