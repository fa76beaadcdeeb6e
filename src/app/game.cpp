#include "app/game.h"

#include "platform/refusal.h"
#include "platform/save_advice.h"

namespace inkaroo {

Game::Game(const Platform& device, std::uint64_t seed)
    : engine(device.pictures, seed, device.screenSize), platform(device) {
    platform.system.takeOverScreen();
    analytics_utils.init();
    loader.firstLoad(startUpStages());
    appstore.initialize();
    connectModules();
}

// What was removed may still refer to the modules.
Game::~Game() {
    engine.freeRemoved();
}

void Game::step() {
    engine.step();
    database.commit();
}

void Game::draw(Canvas& canvas) const {
    engine.draw(canvas);
}

void Game::touch(const Touch& touch) {
    engine.touch(touch);
}

void Game::key(const KeyEvent& event) {
    sys.keys.emit(event);
}

// There may never be another frame after a suspension.
void Game::appEvent(AppEvent event) {
    sys.dispatch(event);
    if (event == AppEvent::exit) return database.closeDatabase();
    database.commit();
}

void Game::showTamperNotice() {
    // What is wiped stays in a copy. Without one nothing is wiped, and the player is told why the game ends.
    const auto wipeAndExit = [this](PopupButton) {
        std::optional<Refusal> unwiped;
        try {
            database.keepCopy();
            database.dropTables();
        } catch (const Refusal& refusal) {
            unwiped.emplace("The saves were not wiped", refusal.path, refusal.detail, advice::notWiped());
        }
        database.holdCommits(false);
        database.closeDatabase();
        if (unwiped) throw *unwiped;
        platform.system.requestExit();
    };
    popups.open({.text = "nuh ah ah||you didn't say the magic word!", .type = PopupType::ok}, wipeAndExit).detach();
}

} // namespace inkaroo
