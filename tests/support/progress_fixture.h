#pragma once

#include "autoplay/journey.h"
#include "support/play_fixture.h"

namespace inkaroo {

// For what only comes into view some way into a game.
class ProgressFixture : public PlayFixture {
protected:
    // Slot 1 on its map, with that many levels played. No pearl roams there, so the count changes only on purpose.
    void enterSlotWith(int playedLevels, int pearlCount = 0) {
        enterSlot();
        for (int level = 1; level <= playedLevels; ++level)
            game().database_methods.saveLevel(level, LevelMode::played, Campaign::normal);
        game().database.save(keys::totalPearls, pearlCount);
        driver().wait();
        enterSlot();
    }

    int pearls() const { return game().database.load(keys::totalPearls); }
    std::string awaitNotice() const {
        EXPECT_TRUE(waitForNetwork([this] { return !popupText().empty(); }));
        return popupText();
    }
    void answer(PopupButton button) const { journey::answerPopup(driver(), button); }
};

} // namespace inkaroo
