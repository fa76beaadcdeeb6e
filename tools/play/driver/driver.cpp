/*
 * Joins a Device and a Game into one object that moves only when told to. Input calls go straight
 * to the device, and `wait` steps it frame by frame, emitting `stepped` after each. Sounds and
 * opened addresses are collected through callbacks until a caller asks for them. Pictures need a
 * window, which is built on first use, so a run that never draws does without one.
 */
#include "driver/driver.h"

#include "platform/desktop/window.h"

#include <algorithm>

namespace inkaroo {
namespace {

// A long run that never asks for its sounds must not grow.
constexpr std::size_t mostSounds = 4096;

} // namespace

// The window is built from the display, so the display has to be declared first; it also outlives
// the window.
struct Driver::Screen {
    explicit Screen(Device& device)
        : window(display, device.platform().screenSize, device.platform().screenSize, device.pictures()) {}

    Display display{Display::Kind::offscreen};
    Window window;
};

Driver::Driver(const Options& options, std::uint64_t seed, SoundOutput sound)
    : host(options, sound), played(host.platform(), seed) {
    host.launch(played);
    host.surroundings().openInBrowser = [this](const std::string& url) { urls.push_back(url); };
    // Without a window there are no textures to count, hence 0.
    host.surroundings().textureMemory = [this] { return screen ? screen->window.textures().bytes() : 0; };
    hearing = played.sound_engine.played.connect([this](std::string_view key) {
        sounds.emplace_back(key);
        // Drops the oldest key, so the newest 4096 remain.
        if (sounds.size() > mostSounds) sounds.pop_front();
    });
}

// Defined here because the header only declares Screen, and deleting it needs the whole type.
Driver::~Driver() = default;

void Driver::wait(int frames) {
    for (; frames > 0; --frames) {
        host.step();
        stepped.emit();
    }
}

// The condition is tested before the first step and again after the last. With mostFrames at 2
// that is up to three tests and two frames; with 0 it is one test and no frame.
bool Driver::waitUntil(const std::function<bool()>& condition, int mostFrames) {
    for (; !condition(); --mostFrames) {
        if (mostFrames <= 0) return false;
        wait();
    }
    return true;
}

// No frame passes between the two phases.
void Driver::tap(Vec2 at) {
    touch(TouchPhase::began, at);
    touch(TouchPhase::ended, at);
}

void Driver::press(Key key) {
    host.key({key, KeyEvent::Phase::down});
    host.key({key, KeyEvent::Phase::up});
}

void Driver::send(AppEvent event) {
    if (event == AppEvent::exit)
        host.exit();
    else
        host.setMinimised(event == AppEvent::suspend);
}

void Driver::startLevel(Campaign campaign, int level) {
    // Both checks come before any change, so a refused call leaves the game as it was.
    if (level < 1 || level > levelCount(campaign)) throw std::invalid_argument("that campaign has no such level");
    if (played.settings.mode != ScreenMode::showSelectScreen || played.loader.getLoading())
        throw std::invalid_argument("a level starts from a map");
    played.game_main.stopInkoAndLevelSelectScreen();
    played.settings.levelSelectDisabled = true;
    played.database.save(keys::levelType, mapOf(campaign));
    // A level without a saved mode counts as locked. One with any other mode keeps it, so progress
    // is not overwritten.
    if (played.database.find(keys::levelMode(campaign, level)).value_or(LevelMode::locked) == LevelMode::locked)
        played.database_methods.saveLevel(level, LevelMode::open, campaign);
    played.game_main.startLevel(level);
}

std::optional<Rect> Driver::find(std::string_view fileOrText) const {
    const auto entries = scene();
    // The scene is listed bottom to top, so the search runs from the end to meet the topmost match
    // first.
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) { return entry.name == fileOrText; });
    return found == entries.rend() ? std::nullopt : std::optional{found->bounds};
}

void Driver::tapOn(std::string_view fileOrText) {
    const auto bounds = find(fileOrText);
    if (!bounds) throw std::invalid_argument(std::string{fileOrText} + " is not on screen");
    tap(bounds->centre());
}

std::vector<std::string> Driver::takeSounds() {
    const auto heard = std::exchange(sounds, {});
    return {heard.begin(), heard.end()};
}

Window& Driver::window() {
    if (!screen) screen = std::make_unique<Screen>(host);
    return screen->window;
}

void Driver::draw() {
    window().draw([this](SdlCanvas& canvas) { host.drawWithMovie(canvas); });
}

Pixels Driver::pixels() {
    // Draws first, so that the pixels show the present state and not an earlier drawing.
    draw();
    return window().readPixels();
}

void Driver::shot(const std::string& path) {
    if (!savePng(pixels(), path)) throw std::invalid_argument("cannot write " + path);
}

} // namespace inkaroo
