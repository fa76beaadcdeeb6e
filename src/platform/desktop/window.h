#pragma once

#include "platform/application.h"
#include "platform/desktop/sdl_canvas.h"

#include <SDL_keycode.h>
#include <SDL_video.h>

#include <functional>
#include <optional>

namespace inkaroo {

// The desktop's screen, or one that exists only in memory. There must be one for as long as there are windows.
class Display {
public:
    enum class Kind { desktop, offscreen };

    // Throws when there is no such display.
    explicit Display(Kind kind);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // The largest window of that shape which fits on it.
    static Vec2 largestWindow(Vec2 shape);
    // The largest of that shape which the whole display holds, as a maximised window does.
    static Vec2 largestScreen(Vec2 shape);
};

// The device's key that a key of the keyboard stands for, if any.
std::optional<Key> keyOf(SDL_Keycode code);

// Shows the device's screen as large as fits, with black bars around it.
class Window {
public:
    Window(const Display& display, Vec2 screenSize, Vec2 windowSize, PictureFiles& files);

    void setIcon(const Surface& icon);

    // Hands the canvas to `paint`. Either of the two below must follow.
    void draw(const std::function<void(SdlCanvas&)>& paint);
    void present();
    // The device's screen as it was just drawn.
    Pixels readPixels();

    Vec2 toContent(int windowX, int windowY) const;
    Textures& textures() { return canvas.textures; }
    SDL_Renderer* sdlRenderer() const { return renderer.get(); }

private:
    SDL_Rect screenWithin(int width, int height) const;

    Vec2 shape;
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlCanvas canvas;
};

// Answers whether the file could be written.
[[nodiscard]] bool savePng(Pixels pixels, const std::string& path);

} // namespace inkaroo
