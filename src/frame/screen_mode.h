#pragma once

#include <string_view>

namespace inkaroo {

// The screen on display. The last three are the phases of a level.
enum class ScreenMode {
    // Between two screens.
    none,
    showIntro,
    showGameSelectScreen,
    showSelectScreen,
    testLevel,
    editor,
    inGame,
    waitEndGame,
    showResults,
};

constexpr std::string_view toText(ScreenMode mode) {
    switch (mode) {
    case ScreenMode::none: return "";
    case ScreenMode::showIntro: return "showIntro";
    case ScreenMode::showGameSelectScreen: return "showGameSelectScreen";
    case ScreenMode::showSelectScreen: return "showSelectScreen";
    case ScreenMode::testLevel: return "testLevel";
    case ScreenMode::editor: return "editor";
    case ScreenMode::inGame: return "inGame";
    case ScreenMode::waitEndGame: return "waitEndGame";
    case ScreenMode::showResults: return "showResults";
    }
    return {};
}

} // namespace inkaroo
