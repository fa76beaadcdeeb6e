/*
 * Starts the real game under a Driver and brings it to a slot's map or into a level, with helpers
 * that judge what is drawn. Each step builds on the one before: launch makes the driver, startUp
 * runs the loading, enterSlot prepares the save and walks to the map, and startLevel enters a slot
 * first if nothing is running.
 */
#include "support/game_fixture.h"

#include "autoplay/journey.h"

namespace inkaroo {
namespace {

constexpr int startUpStages = 17;

} // namespace

void GameFixture::launch(SoundOutput sound) {
    // The old driver has to go before the new one is built, or two games would share one documents
    // folder for a moment.
    running.reset();
    running = std::make_unique<Driver>(options, seed, sound);
}

void GameFixture::startUp(SoundOutput sound) {
    launch(sound);
    driver().wait(startUpStages);
}

void GameFixture::enterSlot(int slot, SoundOutput sound) {
    startUp(sound);
    // The slot must be chosen before its rows are made and changed. It is unset again below, so
    // that the journey enters it from the start as a player would.
    game().settings.gameNumber = slot;
    game().database_methods.startDataBase();
    game().database.save(keys::levelSelectMode, LevelSelectMode::normal);
    game().settings.gameNumber.reset();
    journey::enterSlot(driver(), slot);
}

void GameFixture::startLevel(Campaign campaign, int level) {
    if (!running) enterSlot();
    driver().startLevel(campaign, level);
    ASSERT_TRUE(driver().waitUntil([this] { return game().settings.mode == ScreenMode::inGame; }));
}

void GameFixture::startLevel(const LevelData& level) {
    if (!running) enterSlot();
    game().level_data.testLevelData = level;
    game().game_main.startLevel(testLevelID);
    ASSERT_TRUE(driver().waitUntil([this] { return game().settings.mode == ScreenMode::inGame; }));
}

double GameFixture::drawnAspect(const Rect& bounds) const {
    const Vec2 screen = options.screen.value_or(Vec2{screenW, screenH});
    // With content of 2:3, a square picture on a 1080 by 2340 screen gives 1080 / 2340 * 1.5,
    // about 0.69.
    return (bounds.width * screen.x / screenW) / (bounds.height * screen.y / screenH);
}

void GameFixture::expectRowFitsAcross(const std::vector<std::string_view>& files) const {
    std::vector<Rect> drawn;
    for (const std::string_view file : files) {
        const std::optional<Rect> bounds = driver().find(file);
        ASSERT_TRUE(bounds) << file;
        drawn.push_back(*bounds);
    }
    // Needs at least one file, listed from left to right; pictures that merely touch fail below.
    EXPECT_GE(drawn.front().x, 0);
    EXPECT_LE(drawn.back().right(), screenW);
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_LT(drawn[i - 1].right(), drawn[i].x) << files[i];
}

bool GameFixture::waitForNetwork(const std::function<bool()>& condition) const {
    return eventually([&] {
        driver().wait();
        return condition();
    });
}

} // namespace inkaroo
