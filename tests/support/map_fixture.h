/*
 * Writes a chosen state of the story straight into slot 1 and then enters the slot as a player
 * would, so a test begins on the map without playing up to it. The other helpers read the game's
 * state, run frames until something shows, or go back a screen.
 */
#pragma once

#include "autoplay/journey.h"
#include "support/play_fixture.h"

namespace inkaroo {

// Puts a slot at some point of the story, and enters it.
class MapFixture : public PlayFixture {
protected:
    struct Progress {
        // How many levels of each campaign were won.
        int normal = 0;
        int maya = 0;
        MapType map = MapType::normal;
        // A new slot holds (-40, 360) instead.
        Vec2 hero{320, 480};
        int pearls = 0;
        // From the third level on. With this many caught, another pearl hardly ever comes.
        int mapPearl = 1000;
    };

    // Starts the game afresh each time, cutting off one that is running. The levels are won in
    // order from 1, so that each win opens levels as in play.
    void enter(const Progress& progress) {
        startUp();
        game().settings.gameNumber = 1;
        game().database_methods.startDataBase();
        for (const auto& [campaign, won] :
             {std::pair{Campaign::normal, progress.normal}, {Campaign::maya, progress.maya}})
            for (int level = 1; level <= won; ++level)
                game().database_methods.changeLevelMode(level, LevelMode::played, campaign);
        // The saves follow the wins, so they have the last word over rows that winning changes,
        // such as pearlLevel0.
        store().save(keys::levelSelectMode, LevelSelectMode::normal);
        store().save(keys::levelType, progress.map);
        store().save(keys::inkoLevelSelectX, progress.hero.x);
        store().save(keys::inkoLevelSelectY, progress.hero.y);
        store().save(keys::totalPearls, progress.pearls);
        if (progress.normal >= 3) store().save(keys::pearlLevel0, progress.mapPearl);
        // Without a chosen slot the game is back where the journey expects it, and reads the rows
        // above on entering.
        game().settings.gameNumber.reset();
        journey::enterSlot(driver(), 1);
    }

    Database& store() const { return game().database; }
    ScreenMode mode() const { return game().settings.mode; }
    const std::string& music() const { return game().sound_engine.playingMusic(); }
    const std::string& movie() const { return driver().device().movies().file(); }
    // Only the phones log any.
    std::string analytics() const { return folder.read("analytics.log"); }

    // Part of a frame is dropped.
    void waitSeconds(double seconds) const { driver().wait(static_cast<int>(seconds * framesPerSecond)); }
    // Gives false when the frames run out and fails no test by itself, so the caller must check
    // it.
    bool appears(std::string_view fileOrText, int mostFrames = 1200) const {
        return driver().waitUntil([&] { return onScreen(fileOrText); }, mostFrames);
    }
    // Counts exact names, while LoadedGame::shown also takes names that merely begin with the
    // file.
    long countOnScreen(std::string_view file) const {
        return std::ranges::count(driver().scene(), file, &SceneEntry::name);
    }

    void pressBack(ScreenMode leadsTo) const {
        driver().press(Key::back);
        journey::awaitScreen(driver(), leadsTo);
    }
};

} // namespace inkaroo
