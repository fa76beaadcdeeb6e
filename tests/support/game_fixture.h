#pragma once

#include "driver/driver.h"
#include "driver/temp_folder.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <vector>

namespace inkaroo {

// One installation of the real game, which a test may start again and again.
class GameFixture : public testing::Test {
protected:
    // Starts the game, before its first frame. One that was running is cut off, as by a crash, with no exit event.
    void launch(SoundOutput sound = SoundOutput::none);
    // Starts it and runs its start-up stages.
    void startUp(SoundOutput sound = SoundOutput::none);
    // Starts it and enters that slot, up to its map. The slot is past the move tutorial.
    void enterSlot(int slot = 1, SoundOutput sound = SoundOutput::none);
    // From a map, or from nothing: starts the level, and runs until its HUD comes.
    void startLevel(Campaign campaign, int level);
    // The same for a level of the test's own, which is played as the editor's.
    void startLevel(const LevelData& level);
    // Holds from the next start on.
    void useSettings(std::string_view toml) { options.settingsFile = folder.write("settings.toml", toml); }

    // Its width over its height as the device's screen shows it, which stretches the content to fill it.
    double drawnAspect(const Rect& bounds) const;
    // The pictures, from left to right, lie inside the screen's width, each clear of the next.
    void expectRowFitsAcross(const std::vector<std::string_view>& files) const;

    Driver& driver() const { return *running; }
    Game& game() const { return running->game(); }
    // Runs frames in real time, for an answer from the network.
    bool waitForNetwork(const std::function<bool()>& condition) const;

    // Narrower than 2:3, as many phones are.
    static constexpr Vec2 tallScreen{1080, 2340};

    TempFolder folder;
    // "Win" shows no movies, so a test reaches the game soonest there.
    Options options{.platform = PlatformName::win, .documents = folder.path()};
    std::uint64_t seed = 1;
    std::unique_ptr<Driver> running;
};

} // namespace inkaroo
