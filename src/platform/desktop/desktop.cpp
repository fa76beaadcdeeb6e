#include "platform/desktop/desktop.h"

#include "platform/desktop/device.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/refusal_window.h"
#include "platform/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace inkaroo {
namespace {

// Holds SDL's sound up for the whole run, so that the speaker's own start and stop of it only count. SDL's last stop
// waits out its poll for sound cards, up to a tenth of a second: a start that finds no card would spend it before the
// slot screen, and the end spends it once the window has gone.
class SoundSystem {
public:
    SoundSystem() : up(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem() {
        if (up) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    bool up;
};

Vec2 defaultScreen() {
    // Whole multiples, so that the shape is exact.
    constexpr Vec2 shape{2, 3};
    return shape * std::floor(Display::largestWindow(shape).y / shape.y);
}

Vec2 windowFor(Vec2 screen) {
    const Vec2 largest = Display::largestWindow(screen);
    return largest.y < screen.y ? largest : screen;
}

// The mouse can be dragged off the screen, which a finger cannot.
Vec2 keptOnScreen(Vec2 point) {
    return {std::clamp(point.x, 0.0, contentSize.x), std::clamp(point.y, 0.0, contentSize.y)};
}

// Hands SDL's events to the device. SDL reports the first finger as the mouse, and SIGINT and SIGTERM as "quit".
class Input {
public:
    Input(Device& target, const Window& source) : device(target), window(source) {}

    void poll() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: device.exit(); break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_MOUSEMOTION: onMotion(event.motion); break;
        default: break;
        }
    }

    void onWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) device.setMinimised(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            device.setMinimised(false);
    }

    void onKey(const SDL_KeyboardEvent& event) {
        const auto key = keyOf(event.keysym.sym);
        if (!key || event.repeat != 0) return;
        device.key({*key, event.state == SDL_PRESSED ? KeyEvent::Phase::down : KeyEvent::Phase::up});
    }

    void onButton(const SDL_MouseButtonEvent& event) {
        const bool pressed = event.state == SDL_PRESSED;
        if (event.button != SDL_BUTTON_LEFT || pressed == fingerDown) return;
        const Vec2 at = window.toContent(event.x, event.y);
        // The black bars are not part of the screen.
        if (pressed && !contentArea.contains(at)) return;
        fingerDown = pressed;
        device.touch({pressed ? TouchPhase::began : TouchPhase::ended, keptOnScreen(at)});
    }

    void onMotion(const SDL_MouseMotionEvent& event) {
        if (fingerDown) device.touch({TouchPhase::moved, keptOnScreen(window.toContent(event.x, event.y))});
    }

    Device& device;
    const Window& window;
    bool fingerDown = false;
};

void runFrames(Device& device, Window& window) {
    const auto now = [start = std::chrono::steady_clock::now()]() -> Ms {
        return std::chrono::steady_clock::now() - start;
    };
    Input input{device, window};
    FramePacer pacer;
    while (!device.exited()) {
        input.poll();
        for (int steps = pacer.stepsDue(now()); steps > 0; --steps) device.step();
        if (!device.minimised() && !device.exited()) {
            window.draw([&](SdlCanvas& canvas) { device.drawWithMovie(canvas); });
            window.present();
        }
        std::this_thread::sleep_for(pacer.timeToNextStep(now()));
    }
}

void runGame(const Display& display, const Options& options, const Launcher& launch) {
    const Vec2 screen = *options.screen;
    Device device{options, SoundOutput::card};

    Window window{display, screen, windowFor(screen), device.pictures()};
    window.setIcon(device.pictures().decode(*device.pictures().file("icon.png")));
    window.textures().preload();
    // SDL starts the browser itself, without a shell.
    device.surroundings() = {.openInBrowser = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
                             .keepScreenAwake = SDL_DisableScreenSaver,
                             .textureMemory = [&] { return window.textures().bytes(); }};

    const auto application = launch(device.platform());
    device.launch(*application);
    runFrames(device, window);
}

} // namespace

void runOnDesktop(Options options, const Launcher& launch) {
    // A file-size limit is then one more save that fails, and not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const Display display{Display::Kind::desktop};
    const SoundSystem sound;
    // A screen that is not given is a window, which may grow as large as the display: its pictures are the
    // sharp ones if it could show them so.
    options.density = densityFor(options.screen.value_or(Display::largestScreen(contentSize)));
    if (!options.screen) options.screen = defaultScreen();
    std::optional<Refusal::Mend> mend;
    for (;;) {
        try {
            if (mend) std::exchange(mend, {})->action();
            return runGame(display, options, launch);
        } catch (const Refusal& shown) {
            // On standard error too, at once: the window may never be closed.
            fmt::print(stderr, "{}\n", shown.what());
            Refusal refusal = shown;
            refusal.told = true;
            mend = askToMend(display, options, windowFor(*options.screen), refusal);
            if (!mend) throw refusal;
        }
    }
}

} // namespace inkaroo
