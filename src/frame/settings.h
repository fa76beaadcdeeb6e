#pragma once

#include "engine/signal.h"
#include "frame/constants.h"
#include "frame/map_type.h"
#include "frame/screen_mode.h"

#include <optional>
#include <string>

namespace inkaroo {

struct Platform;

// What is remembered of the slot in play without being saved at every change.
struct UserData {
    // The hero's position on the current map.
    Vec2 inkoLevelSelect = inkoStart;
};

// The run-time state that several floors share. The switches of a deployment are in `Config`.
struct Settings {
    ScreenMode mode = ScreenMode::showIntro;
    // The save slot in play, 1 to 3; none on the save-slot screen.
    std::optional<int> gameNumber;
    UserData userData;
    // Whether the world map ignores taps.
    bool levelSelectDisabled = false;
    // The played levels on the map that was built last.
    int levelProgress = 0;
    Vec2 shopIcon{478, 724};
    bool useGameCenter = false;

    // Asks the level controller to drop the queued moves and their tap bubbles.
    Signal<> clearBubbleList;
};

// The game's page in this platform's store.
const std::string& getAppUrl(const Platform& platform);

} // namespace inkaroo
