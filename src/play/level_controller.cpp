/*
 * Takes a level from its start through build, opening and play to a restart or the way back to the
 * map. A start leads by timers to the build and the opening, a movie may come in between, and play
 * begins after the zoom. What belongs to one try hangs on `attempt` and is cancelled together when
 * the try ends, while the links to buttons and endings hang on `scope` and outlast it. The move
 * queue, the taps and the collision pass all work on the one `state`.
 */
#include "play/level_controller.h"

#include "actors/chest.h"
#include "bonus/chains.h"
#include "bonus/mini_game.h"
#include "effects/background_fx.h"
#include "effects/cursor.h"
#include "frame/holders.h"
#include "frame/loader.h"
#include "frame/result_vars.h"
#include "frame/settings.h"
#include "hud/energy_bars.h"
#include "hud/flying_pearls.h"
#include "hud/game_hud.h"
#include "hud/pearl_counter.h"
#include "hud/results_screen.h"
#include "play/level_builder.h"
#include "services/analytics_utils.h"
#include "services/sound_engine.h"
#include "store/database.h"
#include "text/fonts.h"
#include "widgets/help_star.h"

#include <fmt/format.h>

namespace inkaroo {
namespace {

// In per cent.
constexpr double openingZoom = 600;
// Play begins when the view has zoomed out.
constexpr Ms zoomOutTime = 1200ms;
// The "normal" level that a story movie comes before.
constexpr int storyLevel = 9;

} // namespace

// The members are set up in the order in which the class declares them, so `state`, `moveQueue`
// and `input` have to stay declared ahead of what is handed references to them.
LevelController::LevelController(const Context& context, const Links& neighbours)
    : GameObject(context), links(neighbours), moveQueue(context, state, links.inko, links.moveBubbles),
      input(context, {.state = state,
                      .moveQueue = moveQueue,
                      .inko = links.inko,
                      .cursor = links.cursor,
                      .movesCount = links.gameHud.movesCount,
                      .mini_game = links.mini_game}),
      pass({.state = state, .input = input, .inko = links.inko, .finish = links.finish, .objects = links.objects}) {}

void LevelController::onCreate() {
    links.inko.onCreate(*this);
    links.gameHud.addGameHud();
    links.resultsScreen.addResultsScreen();
    connectMoves();
    connectEndings();
    connectButtons();
}

// These hang on `scope`, because `attempt` is cancelled at each start and would take the buttons
// with it.
void LevelController::connectButtons() {
    scope.listen(links.gameHud.quitWanted, [this] { quitFromHud(); }).detach();
    scope.listen(links.gameHud.retryWanted, [this] { restartLevel(); }).detach();
    scope.listen(links.resultsScreen.clickMap, [this] { leaveResults(); }).detach();
    scope.listen(links.resultsScreen.clickAgain, [this] { retryFromResults(); }).detach();
}

void LevelController::foreseeLevel(int level) {
    links.level_data.foreseeBackground(links.loader, level);
}

void LevelController::startLevel(int level, bool isRestart) {
    // This has to come before the timers below, which it would otherwise cancel as well. It also
    // drops a restart still pending from a lost level.
    endAttempt();
    links.inko.clearEnterframeTweens();
    links.help_star.stop(true);
    links.result_vars.reset(level);
    links.result_vars.pearls = false;
    analytics_utils.logEvent(fmt::format("{} level_{}started", toText(database.campaign()), level));

    // The overlay gets a frame to show in before the build holds one up.
    if (!isRestart) {
        links.loader.showGraphics();
        links.level_data.readyBackground(links.loader, level);
    }
    // Both steps belong to the try, so leaving the level before they are due means that nothing is
    // built.
    attempt.after(toMs(2), [this, isRestart] { buildLevel(isRestart); }).detach();
    attempt.after(toMs(3), [this] { openLevel(); }).detach();
}

void LevelController::buildLevel(bool isRestart) {
    // No pass may run over the rosters while they are being filled.
    stopGameListeners();
    if (!isRestart) screenReplaced.emit();
    holders.camHolder->x = -screenHalfW;

    const LevelData level = links.level_data.addLevel(links.result_vars.currentLevel);
    // The values are assigned into the same object, since the collision pass and others hold
    // references to it. Fields not named here go back to their defaults, so the mode of a lost try
    // is not carried over.
    state = {.levelType = level.type, .noMoves = level.noMoves, .moves = level.moves};
    tutorialText = level.tutorialText;
    links.gameHud.movesCount.setMoves(level.moves);

    holders.zoomFromTo(openingZoom, 100, level.start);
    holders.uiHolder->insert(links.cursor.image);
    links.background_fx.showZoomBubbles();
}

void LevelController::openLevel() {
    // Claiming marks the movie as seen, so it must stay behind the level test: on other levels it
    // is then not even asked for. The loading overlay remains up during the movie, as `beginLevel`
    // is what hides it.
    if (isLevel(Campaign::normal, storyLevel) && claimMovie("movie4"))
        movieWanted.emit("movie4.mp4", attempt.guard([this] { beginLevel(); }));
    else
        beginLevel();
}

void LevelController::beginLevel() {
    sound_engine.playMusic(sound_engine.nextMusic);
    sound_engine.playSound("introHit");
    links.loader.hideGraphics();
    if (isLevel(Campaign::normal, 1)) basicsBegan.emit();
    // Collisions are already tested during the 1200 ms of zooming out, before taps are accepted.
    collisions = attempt.eachFrameLate([this] { pass.checkCollisions(); });
    holders.zoomFromTo(openingZoom, 100, {}, zoomOutTime);

    if (isLevel(Campaign::maya, vodadaLevel)) {
        // The bonus game calls `beginPlay` itself, in place of the timer used for other levels.
        links.mini_game.init([this] { beginPlay(); }, [this] { finishBonusGame(); });
        links.finish.stopWobble();
    } else {
        links.pearlCounter.hidePearlCounter();
        attempt.after(zoomOutTime, [this] { beginPlay(); }).detach();
    }
    if (!tutorialText.empty()) links.help_star.init(tutorialText, {.delay = 40ms, .scale = 0.8});
}

void LevelController::beginPlay() {
    // A hero that sits in a cannon or the like by now leaves the taps to that object.
    if (!links.inko.attachedToObject()) input.listenInLevel();
    links.gameHud.showGameHud({.noMoves = state.noMoves});
    // The clock starts only here, so the zoom and any movie before it do not count towards the
    // time.
    links.result_vars.startTime();
}

void LevelController::restartLevel() {
    abandonLevel();
    links.level_data.destroyItems();
    startLevel(links.result_vars.currentLevel, true);
}

// The hero and the level are gone before the movie starts, and the map is asked for once, either
// at the movie's end or at once if there is none to see.
void LevelController::quitLevel() {
    abandonLevel();
    links.inko.setVisibleFalse();
    destroyGame();

    const std::string& movie = links.result_vars.nextMovie;
    if (!movie.empty() && claimMovie(movie)) {
        sound_engine.stopMusic();
        // The callback is bound to `scope`, because the try has already ended above. A key such as
        // "movie4" becomes the file "movie4.mp4".
        movieWanted.emit(movie + ".mp4", scope.guard([this] { mapWanted.emit(); }));
    } else {
        mapWanted.emit();
    }
}

void LevelController::destroyGame() {
    // The timers go first, so that none fires on items that are being taken down.
    endAttempt();
    links.energyBars.destroyEnergyBars();
    links.level_data.destroyItems();
}

// The results of a bonus game offer no way to the map, so this path has to take such a game down
// while `leaveResults` does not.
void LevelController::quitFromHud() {
    quitLevel();
    if (links.mini_game.activated()) links.mini_game.destroy();
}

void LevelController::leaveResults() {
    quitLevel();
    links.chains.hide();
}

void LevelController::retryFromResults() {
    restartLevel();
    // The rebuild comes two frames after `restartLevel`, so the bonus game is reset before it is
    // set up again.
    if (links.mini_game.activated()) links.mini_game.reset();
}

// Pearls that were won in this try and not counted yet are lost with it.
void LevelController::abandonLevel() {
    links.showPearls.stop();
    fonts.setText(FontName::letters, " ");
    stopGameListeners();
}

void LevelController::endAttempt() {
    // The collision pass hangs on `attempt` too and stops with it.
    attempt.cancelAll();
    links.result_vars.stopTime();
    links.finish.onStop();
    links.gameHud.dismiss();
}

void LevelController::stopGameListeners() {
    input.stopListening();
    links.cursor.hide();
    // Dropping the subscription ends the passes to come. When this is reached from inside a pass,
    // that pass still runs on through its remaining checks.
    collisions = {};
}

void LevelController::stopInkoAndLevelSelectScreen() {
    stopGameListeners();
    links.inko.clearEnterframeTweens();
}

void LevelController::leaveMap() {
    stopInkoAndLevelSelectScreen();
    settings.levelSelectDisabled = true;
}

// Level numbers repeat from campaign to campaign, so both have to match.
bool LevelController::isLevel(Campaign campaign, int level) const {
    return links.result_vars.currentLevel == level && database.campaign() == campaign;
}

// A slot sees each movie once. It counts as seen from its start, so that skipping it counts too.
bool LevelController::claimMovie(const std::string& key) {
    const SaveKey<bool> pending = keys::moviePending(key);
    if (!database.load(pending)) return false;
    database.save(pending, false);
    return true;
}

// Only looks, without claiming, so that `quitLevel` can still play the movie afterwards.
bool LevelController::movieBeforeMap() const {
    const std::string& movie = links.result_vars.nextMovie;
    return !movie.empty() && database.load(keys::moviePending(movie));
}

} // namespace inkaroo
