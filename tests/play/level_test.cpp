/*
 * Plays levels from the first frame of their building to a win, a loss, a retry or a quit, and
 * checks the screen, the saved values and what stays alive in the engine. Most tests enter a slot
 * or start a level, bring about one ending and then look at the game a known number of frames
 * later. The leak tests take a census on the map, visit and leave some levels, and compare it with
 * a second census.
 */
#include "hud/level_score.h"
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

constexpr Campaign normal = Campaign::normal;

class Level : public PlayFixture {
protected:
    // The screen mode changes before loading is over, so the two are awaited in turn; if the mode
    // is not reached, the second wait is skipped.
    bool backOnMap() const {
        return reaches(ScreenMode::showSelectScreen) &&
               driver().waitUntil([this] { return !game().loader.getLoading(); });
    }

    // The least that is alive in the course of some seconds, which leaves out fidgets.
    Census quietCensus() const {
        // Gives whatever the last screen left behind ten seconds to die away before counting
        // begins.
        driver().wait(600);
        Census least = game().engine.census();
        for (int frame = 0; frame < 1200; ++frame) {
            driver().wait();
            // Bubbles overlap by chance, and may never all be gone at once.
            game().background_fx.resetAllBubble();
            const Census now = game().engine.census();
            // Each figure keeps its own minimum, and the minima may come from different frames: 50
            // nodes with 7 tweens, then 48 with 9, give 48 and 7.
            least = {std::min(least.nodes, now.nodes), std::min(least.tweens, now.tweens),
                     std::min(least.timers, now.timers), std::min(least.handlers, now.handlers)};
        }
        return least;
    }

    // Lets a boss that stands still hit the hero until the hero flies off beaten.
    void loseToTheBoss() {
        LevelData level = arena();
        level.type = LevelKind::boss;
        level.noMoves = true;
        level.fish.clear();
        level.start = {320, 800};
        // It stands still and looks away.
        level.boss = {{.at = {320, 400}, .getXYFactor = [](double) { return Vec2{}; }, .rot = 270}};
        startLevel(level);

        // Each hit costs 53, so the 23 left after the third is less than the next one takes, and
        // the fourth beats the hero.
        for (const int energy : {129, 76, 23}) {
            swimTo({320, 400});
            EXPECT_EQ(game().energyBars.energy(Fighter::inko), energy);
            ASSERT_TRUE(reaches(HeroMode::waitMove));
            driver().wait(60);
        }
        // The last hit finds it at rest, when a tap would start a move at once.
        hero().image->setPosition({320, 450});
        driver().wait(15);
        ASSERT_EQ(hero().mode(), HeroMode::killed);
    }
};

TEST_F(Level, IsBuiltBehindTheOverlayAndPlayedOnceTheViewHasZoomedOut) {
    enterSlot();
    // The driver's own call returns before anything is built, which lets the frames be counted:
    // loading still shows after the first, the hero stands in place after the second, and the
    // overlay is gone after the third.
    driver().startLevel(normal, 2);
    driver().wait();
    EXPECT_TRUE(game().loader.getLoading());
    EXPECT_TRUE(game().level_objects.fish.itemList.empty());
    driver().wait();
    EXPECT_EQ(heroAt(), (Vec2{218, 716}));
    EXPECT_EQ(game().holders.zoomHolder->xScale, 6);
    driver().wait();
    EXPECT_FALSE(game().loader.getLoading());

    // This makes 74 frames since the start, and a tap is still ignored. One frame later the zoom
    // is back at 1 and the same tap costs one of the three moves.
    driver().wait(71);
    driver().tap({300, 700});
    EXPECT_EQ(moves(), 3);
    driver().wait();
    driver().tap({300, 700});
    EXPECT_EQ(moves(), 2);
    EXPECT_EQ(game().holders.zoomHolder->xScale, 1);
}

TEST_F(Level, AWinIsScoredAndOnTheDiskAsSoonAsTheResultsShow) {
    startLevel(normal, 1);
    winFirstLevel();
    const int time = game().result_vars.getTime();
    const std::string score = std::to_string(levelScore(time));
    const std::string line = score + "|" + formatFrameTime(time);
    EXPECT_GT(time, 83);
    // On a first win the run is also the record, so the same score and time appear twice.
    EXPECT_TRUE(onScreen(line + "|" + line));
    EXPECT_TRUE(onScreen("results_knock.png"));

    enterSlot();
    Database& saved = game().database;
    EXPECT_EQ(saved.load(keys::levelMode(normal, 1)), LevelMode::played);
    EXPECT_EQ(saved.load(keys::levelMode(normal, 2)), LevelMode::open);
    EXPECT_EQ(saved.load(keys::timeRecord(normal, 1)), time);
    EXPECT_EQ(saved.load(keys::levelHiscore(normal, 1)), levelScore(time));
    EXPECT_EQ(saved.load(keys::totalScore), levelScore(time));
}

TEST_F(Level, ASlowerSecondWinKeepsTheRecordsAndOpensNothing) {
    startLevel(normal, 1);
    winFirstLevel();
    const int best = game().result_vars.getTime();
    driver().tapOn("button_retry.png");
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    // Ten idle seconds make sure that the second win takes longer than the first.
    driver().wait(600);
    winFirstLevel();

    EXPECT_FALSE(onScreen("results_knock.png"));
    EXPECT_EQ(game().database.load(keys::timeRecord(normal, 1)), best);
    EXPECT_EQ(game().database.load(keys::totalScore), levelScore(best));
    // Uses find rather than load, so a level without an entry counts as not open too.
    EXPECT_NE(game().database.find(keys::levelMode(normal, 3)), LevelMode::open);
    driver().tapOn("button_next.png");
    EXPECT_TRUE(backOnMap());
}

TEST_F(Level, PearlsWonInItArePaidAtTheResultsAndLostWithARetry) {
    // Marks the pearls as won and lets three of them fly for five seconds, which is enough for
    // them to arrive.
    const auto catchPearls = [this] {
        game().result_vars.pearls = true;
        for (int i = 0; i < 3; ++i) game().showPearls.showExplosionPearl({320, 150}, {600, 40});
        driver().wait(300);
    };
    startLevel(normal, 1);
    catchPearls();
    pressGuarded("button_retry.png");
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    EXPECT_FALSE(game().result_vars.pearls);

    catchPearls();
    // Six have been caught by now, three before the retry and three after it, and none is paid
    // yet.
    EXPECT_EQ(game().database.load(keys::totalPearls), 0);
    winFirstLevel();
    // With one for every 250 points of the total, which are paid as it is saved.
    EXPECT_EQ(game().database.load(keys::totalPearls), 3 + game().database.load(keys::totalScore) / 250);
    EXPECT_EQ(game().database.load(keys::pearlLevel(normal, 1)), 2);
}

TEST_F(Level, RunningOutOfMovesStartsItAgainAfterTwoSeconds) {
    startLevel(normal, 2);
    // The level allows three moves. The targets alternate so that each swim covers some distance.
    for (const double x : {300, 200, 300}) swimTo({x, 760});
    EXPECT_EQ(hero().mode(), HeroMode::cry);
    driver().wait(60);
    EXPECT_TRUE(onScreen("outofmoves.png"));
    // With the 60 frames before, this is 121, one past two seconds: the loss still stands, and the
    // very next frame shows the level fresh.
    driver().wait(61);
    EXPECT_TRUE(lost());
    driver().wait();
    EXPECT_EQ(moves(), 3);
    EXPECT_EQ(heroAt(), (Vec2{218, 716}));
    EXPECT_FALSE(game().loader.getLoading());
}

TEST_F(Level, ATapCannotUndoTheBossesVictory) {
    loseToTheBoss();
    // The hero is killed but does not cry yet; a tap in this gap must not start a move that would
    // replace the defeat.
    driver().tap({100, 700});
    ASSERT_TRUE(reaches(HeroMode::cry, 60));
    EXPECT_TRUE(onScreen("attention.png"));
    ASSERT_TRUE(reaches(ScreenMode::inGame));
    EXPECT_EQ(game().energyBars.energy(Fighter::inko), EnergyBars::maxWidth);
}

TEST_F(Level, TheHeroThatTheBossBeatsCriesWithOneVoice) {
    loseToTheBoss();
    driver().takeSounds();
    ASSERT_TRUE(reaches(HeroMode::cry, 60));
    driver().wait(60);
    const auto heard = driver().takeSounds();
    // Either sound will do, but hearing both, or one of them twice, fails.
    EXPECT_EQ(std::ranges::count(heard, "no") + std::ranges::count(heard, "cry"), 1);
}

TEST_F(Level, TheBonusGameEndsInResultsThatOnlyLeadBackIntoIt) {
    enterSlot();
    // The creature has to be paid, so the slot needs some pearls before the bonus game starts.
    game().database.save(keys::totalPearls, 10);
    startLevel(Campaign::maya, vodadaLevel);
    // Taps close the help card, pay the creature and then use up the moves.
    for (int tap = 0; tap < 60 && hero().mode() != HeroMode::finish; ++tap) {
        const auto creature = driver().find("vodada_spritesheet.png");
        // Without the creature in view, the taps alternate between y = 300 and 330, so that two in
        // a row do not ask for the same place.
        driver().tap(creature ? creature->centre() : Vec2{100, 300.0 + 30 * (tap % 2)});
        driver().wait(30);
    }
    EXPECT_TRUE(onScreen("minigame_outofmoves.png"));
    ASSERT_TRUE(reaches(ScreenMode::showResults, 300));
    driver().wait(120);
    driver().tapOn("button_next.png");
    EXPECT_TRUE(reaches(ScreenMode::inGame, 10));
    EXPECT_TRUE(game().mini_game.activated());
}

TEST_F(Level, NothingOfItActsOnceItIsLeft) {
    // The first moment falls into the zoom, before taps count. The second leaves the restart after
    // a loss still pending.
    const Callback moments[] = {
        [this] {
            driver().startLevel(normal, 2);
            driver().wait(10);
        },
        [this] {
            startLevel(normal, 2);
            for (const double x : {300, 200, 300}) swimTo({x, 760});
        },
    };
    enterSlot();
    for (const Callback& playUntilMoment : moments) {
        playUntilMoment();
        game().gameHud.quitFunction();
        ASSERT_TRUE(backOnMap());
        // The wait is meant to run out: 300 frames are well over the 121 that a restart after a
        // loss takes, so a timer that survived the quit would show here.
        EXPECT_FALSE(driver().waitUntil([this] { return game().settings.mode != ScreenMode::showSelectScreen; }, 300));
        EXPECT_FALSE(onScreen("moves_count.png"));
        EXPECT_TRUE(game().level_objects.fish.itemList.empty());
    }
}

TEST_F(Level, RestartingAndQuittingLeaveNothingAlive) {
    // Leaves the level twice in different ways, by a retry in the middle of a move and then by the
    // quit button, so that both ways of clearing up are covered.
    const auto visit = [this](Campaign campaign, int level) {
        startLevel(campaign, level);
        driver().tap({320, 480});
        driver().wait(20);
        game().gameHud.retryWanted.emit();
        ASSERT_TRUE(reaches(ScreenMode::inGame));
        pressGuarded("button_quit.png");
        ASSERT_TRUE(backOnMap());
    };
    // The map has to look the same before and after, so the levels are open from the start.
    constexpr int normalLevels[] = {7, 22, 24};
    enterSlot();
    for (const int level : normalLevels) game().database_methods.saveLevel(level, LevelMode::open, normal);
    for (const int level : normalLevels) game().database.save(keys::showAttention(normal, level), true);
    // Entered again so that the map is built from what was just saved, before the first census.
    enterSlot();
    const Census before = quietCensus();

    for (const int level : {25, 26}) visit(Campaign::maya, level);
    for (const int level : normalLevels) visit(normal, level);
    const Census after = quietCensus();
    // The chest keeps its eight loose parts for the next level, and the moves counter its digit.
    constexpr std::size_t kept = 9;
    EXPECT_EQ(after.nodes, before.nodes + kept);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.handlers, before.handlers);
}

TEST_F(Level, ALevelLostByMovesOrToTheBossAndThenLeftLeavesNothingAlive) {
    const auto loseByMoves = [this] {
        for (const double x : {300, 200, 300}) swimTo({x, 760});
    };
    const auto loseToTheBoss = [this] {
        // Swum into head on, again and again, the boss mostly meets its armour.
        for (int tap = 0; tap < 300 && hero().mode() != HeroMode::cry; ++tap) {
            if (hero().mode() == HeroMode::waitMove)
                driver().tap(game().level_objects.boss.itemList.front().image->position());
            driver().wait(10);
        }
    };
    const std::pair<int, Callback> losses[] = {{2, loseByMoves}, {9, loseToTheBoss}};
    enterSlot();
    // Level 9 asks for this movie on a first visit, which would come between the quit and the map.
    game().database.save(keys::moviePending("movie4"), false);
    // A first visit leaves the map as it will look after the others, and the chest with its loose parts.
    for (const auto& [level, lose] : losses) {
        startLevel(normal, level);
        game().gameHud.quitFunction();
        ASSERT_TRUE(backOnMap());
    }
    const Census before = quietCensus();

    for (const auto& [level, lose] : losses) {
        startLevel(normal, level);
        lose();
        ASSERT_TRUE(lost());
        // The restart is due about two seconds after the loss, so 150 frames leave some room.
        // Quitting waits for it, which puts the restarted level into the census as well.
        ASSERT_TRUE(driver().waitUntil([this] { return !lost(); }, 150)) << "it starts again by itself";
        ASSERT_TRUE(reaches(ScreenMode::inGame));
        pressGuarded("button_quit.png");
        ASSERT_TRUE(backOnMap());
    }
    const Census after = quietCensus();
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.handlers, before.handlers);
}

TEST_F(Level, EachStoryMovieIsAskedForOncePerSlot) {
    enterSlot();
    std::vector<std::string> movies;
    const Subscription watching =
        game().game_main.movieWanted.connect([&](const std::string& file, const Callback&) { movies.push_back(file); });
    // The second round asks for nothing, so the list holds one entry per movie, in the order of
    // the first visits.
    for (const int level : {9, 12, 9, 12}) {
        startLevel(normal, level);
        game().gameHud.quitFunction();
        ASSERT_TRUE(backOnMap());
    }
    EXPECT_THAT(movies, testing::ElementsAre("movie4.mp4", "movie2.mp4"));
}

} // namespace
} // namespace inkaroo
