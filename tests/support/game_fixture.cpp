#include "support/game_fixture.h"

namespace inkaroo {
namespace {

constexpr int startUpStages = 17;

} // namespace

void GameFixture::launch(SoundOutput sound) {
    running.reset();
    running = std::make_unique<Driver>(options, seed, sound);
}

void GameFixture::startUp(SoundOutput sound) {
    launch(sound);
    driver().wait(startUpStages);
}

bool GameFixture::waitForNetwork(const std::function<bool()>& condition) const {
    return eventually([&] {
        driver().wait();
        return condition();
    });
}

} // namespace inkaroo
