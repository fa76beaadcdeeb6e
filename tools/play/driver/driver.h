#pragma once

#include "app/game.h"
#include "driver/scene_list.h"
#include "platform/desktop/device.h"

#include <deque>

namespace inkaroo {

class Window;

// The whole game without a window. Time passes only in `wait`, so the same seed and the same calls give the same game.
// A call that cannot be carried out throws std::invalid_argument.
class Driver {
public:
    Driver(const Options& options, std::uint64_t seed, SoundOutput sound = SoundOutput::none);
    ~Driver();

    Game& game() { return played; }
    Device& device() { return host; }

    // After each frame, for whoever watches a run.
    Signal<> stepped;

    void wait(int frames = 1);
    // Answers whether it came true within that many frames.
    bool waitUntil(const std::function<bool()>& condition, int mostFrames = 3600);

    void tap(Vec2 at);
    void touch(TouchPhase phase, Vec2 at) { host.touch({phase, at}); }
    void press(Key key);
    void send(AppEvent event);

    // From a map: does what entering that level's bubble on that campaign's map would, opening it if it is locked.
    void startLevel(Campaign campaign, int level);

    std::vector<SceneEntry> scene(bool everything = false) const { return listScene(host, everything); }
    // Where the topmost picture of that file, or text of those words, is on screen.
    std::optional<Rect> find(std::string_view fileOrText) const;
    void tapOn(std::string_view fileOrText);

    // The keys of the effects that were heard since the last call.
    std::vector<std::string> takeSounds();
    const std::vector<std::string>& openedUrls() const { return urls; }

    // A window in memory, opened when it is first needed.
    Window& window();
    // Draws the frame there, as the real window would.
    void draw();
    Pixels pixels();
    void shot(const std::string& path);

private:
    struct Screen;

    Device host;
    Game played;
    std::unique_ptr<Screen> screen;
    std::deque<std::string> sounds;
    std::vector<std::string> urls;
    Subscription hearing;
};

} // namespace inkaroo
