/*
 * Runs the bonus level as a chain of steps: `init` puts up the feed screen, its burst signal makes
 * the round, and a second later the timed play starts. `rainbow` doubles as the flag behind
 * `activated`, so it is made in `init` and released last. `reset` drops the feed screen and the
 * round but keeps the rainbow, and `destroy` goes through `reset` before it drops that too.
 */
#include "bonus/mini_game.h"

#include "bonus/chains.h"
#include "effects/background_fx.h"
#include "hud/game_hud.h"
#include "hud/pearl_counter.h"
#include "services/analytics_utils.h"
#include "widgets/click_circle.h"

namespace inkaroo {

void MiniGame::init(Callback start, Callback finish) {
    onStart = std::move(start);
    onFinish = std::move(finish);
    rainbow.emplace(context());

    FeedScreen& screen = feedScreen.emplace(context(), links);
    scope.listen(screen.leftForShop, [this] { destroy(); }).detach();
    scope.listen(screen.burst, [this](Vec2 at) { releaseShells(at); }).detach();

    if (playedBefore) links.chains.show(true);
    analytics_utils.logEvent("minigame - feed vodada screen");
}

void MiniGame::releaseShells(Vec2 origin) {
    round.emplace(context(), links, origin);
    startTimer = scope.after(1000ms, [this] { startBonusPlay(); });
}

void MiniGame::startBonusPlay() {
    analytics_utils.logEvent("minigame - started");
    links.pearlCounter.hidePearlCounter();
    onStart();
    links.gameHud.hideGameHud(HudExit::keepState);

    links.background_fx.setRefelectionColor(ReflectionEdge::bottom, Colour::white(), 1);
    rainbow->wake();
    links.chains.show();
    playedBefore = true;
    round->start(onFinish);
}

void MiniGame::outofMoves() {
    if (round) round->stopCountdown();
}

void MiniGame::reset() {
    if (!activated()) return;
    // Without this, a reset within the second after the burst would let `startBonusPlay` run with
    // no round to start.
    startTimer = {};
    feedScreen.reset();
    if (round) round->onDestroy();
    round.reset();
    rainbow->freeze();
    links.pearlCounter.updateAndShowPearlCounter();
}

void MiniGame::destroy() {
    if (!activated()) return;
    reset();
    links.click_circle.hideClickCircle();
    links.chains.hide();
    rainbow.reset();
}

} // namespace inkaroo
