/*
 * Starts SDL's video, opens the window with its renderer, and places the game's screen in it.
 * Drawing and pointer positions both go through screenWithin, so that a touch lands where the
 * picture shows, whatever the window's size. A frame is drawn first, then either presented or read
 * back as pixels, which savePng can write to a file.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>

namespace inkaroo {
namespace {

// Room for the title bar, which the desktop's usable area does not allow for.
constexpr double windowFrameHeight = 48;
constexpr int bytesPerPixel = 4;

// Passes a new SDL object through, or throws with SDL's own message; the caller owns what comes
// back.
template <class T>
T* require(T* made, const std::string& what) {
    if (!made) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
    return made;
}

// The smaller ratio wins, so neither side overflows: 640 by 960 in a room of 1920 by 1032 grows by
// 1.075, not 3, to 688 by 1032.
Vec2 fit(Vec2 shape, Vec2 room) {
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

SDL_Window* openWindow(Vec2 size) {
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Drawn in two dimensions: a depth buffer would only hold the window's size in memory once more.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return require(SDL_CreateWindow("Inkaroo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                    static_cast<int>(size.y), flags),
                   "open a window");
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    // SDL's own software renderer draws turned pictures wrongly; Mesa's is fine.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return require(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                   "start OpenGL");
}

} // namespace

Display::Display(Kind kind) {
    // SDL would fall back to its offscreen driver without a word, and the game would run unseen.
    const bool desktop = kind == Kind::desktop;
    // At the default priority an SDL_VIDEODRIVER in the environment still wins on the desktop;
    // offscreen overrides it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, desktop ? "x11,wayland" : "offscreen",
                            desktop ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    // Only the window's loop reads the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, desktop ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string{"there is no display to open a window on: "} + SDL_GetError());
}

Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Display::largestWindow(Vec2 shape) {
    SDL_Rect usable;
    // With no bounds to be had, the shape itself serves as the size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return shape;
    return fit(shape, {static_cast<double>(usable.w), usable.h - windowFrameHeight});
}

std::optional<Key> keyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::back;
    if (code == SDLK_F1 || code == SDLK_MENU || code == SDLK_APPLICATION) return Key::menu;
    return std::nullopt;
}

Vec2 Display::largestScreen(Vec2 shape) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return shape;
    return fit(shape, {static_cast<double>(bounds.w), static_cast<double>(bounds.h)});
}

// The display is taken only to show that one exists. The members are made in the order of their
// declaration, as the renderer needs the window and the canvas the renderer, and go in reverse.
Window::Window(const Display& /*display*/, Vec2 screenSize, Vec2 windowSize, PictureFiles& files)
    : shape(screenSize), window(openWindow(windowSize)), renderer(openRenderer(window.get())),
      canvas(renderer.get(), files) {}

void Window::setIcon(const Surface& icon) {
    SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::draw(const std::function<void(SdlCanvas&)>& paint) {
    int width = 0;
    int height = 0;
    // Asked anew for each frame, since the window can be resized, and in the renderer's pixels,
    // which can outnumber the window's units on a dense display.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    canvas.beginFrame(screenWithin(width, height));
    paint(canvas);
    canvas.endFrame();
}

void Window::present() {
    SDL_RenderPresent(renderer.get());
}

Pixels Window::readPixels() {
    SDL_Rect area;
    // A null rectangle makes SDL read the current viewport, so the buffer takes its size from
    // there, with no padding between rows.
    SDL_RenderGetViewport(renderer.get(), &area);
    Pixels pixels{area.w, area.h, std::vector<std::uint32_t>(static_cast<std::size_t>(area.w * area.h))};
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                             area.w * bytesPerPixel) != 0)
        throw std::runtime_error(std::string{"cannot read the screen: "} + SDL_GetError());
    return pixels;
}

Vec2 Window::toContent(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    // Pointer positions come in window units, not in the renderer's pixels. A point on a black bar
    // gives a result outside the content: with the screen 400 wide from x 200, x 400 is the middle
    // and x 100 lies a quarter of the width left of it.
    SDL_GetWindowSize(window.get(), &width, &height);
    const SDL_Rect area = screenWithin(width, height);
    return {(windowX - area.x) * contentSize.x / area.w, (windowY - area.y) * contentSize.y / area.h};
}

SDL_Rect Window::screenWithin(int width, int height) const {
    const Vec2 size = fit(shape, {static_cast<double>(width), static_cast<double>(height)});
    // At least one pixel each way, as toContent divides by these.
    const int shownWidth = std::max(static_cast<int>(std::lround(size.x)), 1);
    const int shownHeight = std::max(static_cast<int>(std::lround(size.y)), 1);
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

bool savePng(Pixels pixels, const std::string& path) {
    // The surface borrows the pixels, which must outlive it. Its format ignores the top byte, so
    // the alpha is not saved.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 0,
                                                             pixels.width * bytesPerPixel, SDL_PIXELFORMAT_RGB888)};
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace inkaroo
