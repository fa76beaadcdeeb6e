#pragma once

#include "platform/application.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/movie_player.h"
#include "platform/desktop/options.h"
#include "platform/platform.h"

namespace inkaroo {

class PictureFiles;
class SdlCanvas;

// A phone made of desktop parts, without its window: it owns the services, and decides who gets the frames and the
// input among the game, a movie and a dialog. The window's loop and the driver both run the game through it.
class Device {
public:
    Device(const Options& options, SoundOutput sound, AssetFolder assets = AssetFolder::find());
    ~Device();

    const Platform& platform() const;
    // The application must last for as long as the device is stepped or given input.
    void launch(Application& application) { app = &application; }

    void step();
    void touch(const Touch& touch);
    void key(const KeyEvent& event);
    void setMinimised(bool hidden);
    // Sends the exit event, and gives its last request a moment to leave.
    void exit();
    bool exited() const { return state == State::exited; }
    bool minimised() const { return outOfSight; }
    bool showsDialog() const;

    // The game with any dialog over it; only an SdlCanvas can show a movie as well.
    void draw(Canvas& canvas) const;
    void drawWithMovie(SdlCanvas& canvas);

    PictureFiles& pictures();
    Speaker& speaker();
    Surroundings& surroundings();
    const MoviePlayer& movies() const;

private:
    enum class State { running, suspended, exited };
    // Who gets the input.
    enum class Focus { nobody, game, dialog, movie };
    // A touch belongs to whoever got its beginning.
    struct Finger {
        Focus owner = Focus::nobody;
        Vec2 at;
    };
    struct Services;

    Focus focus() const;
    void cancelInterruptedTouch();
    void settle();

    std::unique_ptr<Services> services;
    Application* app = nullptr;
    State state = State::running;
    bool outOfSight = false;
    std::optional<Finger> finger;
};

} // namespace inkaroo
