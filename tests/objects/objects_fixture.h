#pragma once

#include "support/play_fixture.h"

namespace inkaroo {

// Plays an empty level that each test furnishes with what it is about.
class ObjectsFixture : public PlayFixture {
protected:
    void SetUp() override { enterSlot(); }

    void play() {
        startLevel(table);
        driver().takeSounds();
    }

    bool chestOpens() const {
        return driver().waitUntil([&] { return game().finish.mode() == ChestMode::opened; }, 600);
    }

    LevelObjects& objects() const { return game().level_objects; }

    LevelData table{.start = {320, 800},
                    .finish = {560, 100},
                    .moves = 9,
                    .background = "background01.png",
                    .music = "music_ingame_1"};
};

} // namespace inkaroo
