#pragma once

#include "actors/hero.h"
#include "play/collision_pass.h"
#include "play/move_queue.h"
#include "play/play_state.h"
#include "play/tap_input.h"
#include "services/game_object.h"

namespace inkaroo {

class Chains;
class DatabaseMethods;
class FlyingPearls;
class GameHud;
class HelpStar;
class Hint;
class LevelBuilder;
class Loader;
class PearlCounter;
class ResultsScreen;
class ResultVars;

// Runs a level from the moment it is chosen until it is left. Its move loop also steers the hero on the maps.
class LevelController final : public GameObject, private MoveSource {
public:
    struct Links {
        ResultVars& result_vars;
        Loader& loader;
        DatabaseMethods& database_methods;
        BackgroundFx& background_fx;
        Cursor& cursor;
        HelpStar& help_star;
        GameHud& gameHud;
        ResultsScreen& resultsScreen;
        PearlCounter& pearlCounter;
        EnergyBars& energyBars;
        FlyingPearls& showPearls;
        Hint& hint;
        Hero& inko;
        Chest& finish;
        LevelObjects& objects;
        MiniGame& mini_game;
        Chains& chains;
        TapBubbles& moveBubbles;
        LevelBuilder& level_data;
    };

    LevelController(const Context& context, const Links& neighbours);

    // Builds the HUD and the results screen, and takes charge of the hero.
    void onCreate();

    // The hero is on the way into the level: its backdrop is decoded meanwhile.
    void foreseeLevel(int level);
    // The level is built two frames later, and begins in the frame after that.
    void startLevel(int level, bool isRestart = false);
    void restartLevel();
    void quitLevel();
    // Takes down whatever is left of a level, however it was left. It is harmless when there is none.
    void destroyGame();

    // No more taps, and no more collisions.
    void stopGameListeners();
    void stopInkoAndLevelSelectScreen();
    // The hero is leaving the map: no step of it may give the taps back before the next map is built.
    void leaveMap();
    void clearBubbleList() { moveQueue.clearBubbleList(); }
    // Starts the next queued move on a map, or else waits for a tap and answers true.
    bool nextMoveLevelSelect();

    const PlayState& playState() const { return state; }

    // The screen on show has to make way for a level.
    Signal<> screenReplaced;
    // A level was left.
    Signal<> mapWanted;
    // The results offer the way back to the map.
    Signal<> mapAhead;
    // The movie's file, and what to call when it is over.
    Signal<const std::string&, Callback> movieWanted;
    // The first level of all has begun.
    Signal<> basicsBegan;
    // Its last fish is knocked out.
    Signal<> basicsFishBeaten;
    // On a campaign's first level.
    Signal<> firstChestReached;
    // In place of the results.
    Signal<> testLevelFinished;

    Signal<> mapTouchBegan;
    // These carry a point of the map: the move's target, or where the hero waits.
    Signal<Vec2> mapTapQueued;
    Signal<Vec2> mapMoveStarted;
    Signal<Vec2> mapHeroSettled;

private:
    void connectMoves();
    void connectEndings();
    void connectButtons();

    void buildLevel(bool isRestart);
    void openLevel();
    void beginLevel();
    void beginPlay();
    bool isLevel(Campaign campaign, int level) const;
    bool claimMovie(const std::string& key);
    // Whether the way to the map plays a movie first.
    bool movieBeforeMap() const;
    void quitFromHud();
    void leaveResults();
    void retryFromResults();
    void abandonLevel();
    void endAttempt();

    void onMoveQueued(Vec2 target);
    void onMoveStarted(Vec2 target);
    bool nextMove(HeroType type) override;
    bool nextMoveGameplay();
    void nextMoveRoboCollision();
    void waitForTap();

    void onOutOfMoves();
    void onKilledByBoss();
    void loseLevel();
    void onLastFishKnockedOut();
    void waitOnChest();
    void closeDownPlay();
    void finishLevel();
    void finishBonusGame();
    void onDanceDone();
    void showLevelResults();

    Links links;
    PlayState state;
    MoveQueue moveQueue;
    TapInput input;
    CollisionPass pass;
    std::string tutorialText;
    // The timers and tweens of one try at a level.
    Scope attempt{engine};
    Subscription collisions;
    // Leads to the results, or to the restart of a lost level.
    Timer timerId;
};

} // namespace inkaroo
