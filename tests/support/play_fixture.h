#pragma once

#include "support/game_fixture.h"

namespace inkaroo {

// Plays levels by touch.
class PlayFixture : public GameFixture {
protected:
    // Open water with the hero at (320, 480), and a fish in a corner that keeps the chest locked.
    static LevelData arena(int moves = 9) {
        return {.start = {320, 480},
                .finish = {570, 780},
                .moves = moves,
                .background = "background00.png",
                .music = "music_ingame_1",
                .fish = {{.at = {580, 60}}}};
    }

    Hero& hero() const { return game().inko; }
    Vec2 heroAt() const { return hero().image->position(); }
    int moves() const { return game().game_main.playState().moves; }
    bool lost() const { return game().game_main.playState().mode == PlayMode::tryAgain; }
    bool onScreen(std::string_view fileOrText) const { return driver().find(fileOrText).has_value(); }
    // Empty while there is none.
    std::string popupText() const { return game().popups.top() ? game().popups.top()->message() : ""; }

    bool reaches(HeroMode mode, int mostFrames = 3600) const {
        return driver().waitUntil([&] { return hero().mode() == mode; }, mostFrames);
    }
    bool reaches(ScreenMode mode, int mostFrames = 3600) const {
        return driver().waitUntil([&] { return game().settings.mode == mode; }, mostFrames);
    }

    // Taps there, and runs until the hero has stopped swimming.
    void swimTo(Vec2 point) const {
        driver().tap(point);
        ASSERT_TRUE(driver().waitUntil([this] { return hero().mode() != HeroMode::moving; }));
    }

    // Plays "normal" level 1, in which moves are free, up to its results.
    void winFirstLevel() const {
        const Roster<FishItem>& school = game().level_objects.fish.itemList;
        while (!school.empty() && !HasFailure()) swimTo(school.front().image->position());
        swimTo(game().finish.position());
        ASSERT_TRUE(reaches(ScreenMode::showResults));
        driver().wait(120);
    }

    // Waits for the HUD to be in place, pops the guard bubble and presses the button under it.
    void pressGuarded(std::string_view button) const {
        driver().wait(120);
        driver().tapOn(button);
        driver().tapOn(button);
    }
};

} // namespace inkaroo
