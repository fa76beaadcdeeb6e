#include "benchmark/drawing_survey.h"

#include "autoplay/whole_game.h"
#include "benchmark/bare_quads.h"
#include "benchmark/stopwatch.h"
#include "driver/temp_folder.h"
#include "platform/desktop/window.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <numeric>
#include <thread>

namespace inkaroo {
namespace {

// The levels and their maps fill most of a play-through, so once a screen has this many frames it is only sampled.
constexpr std::size_t framesDrawnInFull = 600;
constexpr int sampleInterval = 16;

struct Costs {
    std::vector<Ms> frames;
    Ms bare{};
};

// Draws nothing, and only gets ready what the game would have had got ready.
class Readying final : public Canvas {
public:
    explicit Readying(Textures& loaded) : textures(loaded) {}

    void drawPicture(const PictureRef& /*picture*/, const Rect& /*source*/, const Quad& /*quad*/,
                     const Paint& /*paint*/) override {}
    void drawTriangles(std::span<const ShadedPoint> /*corners*/, const Paint& /*paint*/) override {}
    void beginMasked() override {}
    void endMasked(const PictureRef& /*mask*/, const Quad& /*quad*/) override {}
    void prepare(const PictureRef& picture) override { textures.prepare(picture); }

private:
    Textures& textures;
};

std::string screenOf(Driver& driver) {
    Game& game = driver.game();
    if (!driver.device().movies().file().empty()) return "movie";
    if (game.loader.getLoading()) return "loading";
    if (game.endcredits.creditsPlaying()) return "credits";
    switch (game.settings.mode) {
    case ScreenMode::showGameSelectScreen: return "slots";
    case ScreenMode::showSelectScreen: return fmt::format("map {}", toText(game.database.levelType()));
    case ScreenMode::showResults: return "results";
    case ScreenMode::inGame: return game.mini_game.activated() ? "bonus game" : "level";
    default: return "zooms, finishes, taxi";
    }
}

class Survey {
public:
    explicit Survey(Driver& watched) : driver(watched) { window.textures().preload(); }

    void watchFrame() {
        const std::string screen = screenOf(driver);
        Costs& costs = screens[screen];
        const bool changed = std::exchange(lastScreen, screen) != screen;
        // A movie that skipped its frames would decode them all at the next one it shows.
        const bool sampled = screen != "movie" && costs.frames.size() >= framesDrawnInFull;
        if (!changed && sampled && ++skipped % sampleInterval != 0) return getReady(Ms{});

        // Whichever is drawn first after a step also wakes the GL driver, so the two take turns. The quads go first
        // only when they need no picture that the game has yet to load.
        std::optional<Ms> bare;
        if (screen != "movie" && ++turns % 2 == 0) bare = drawBare(true);

        const std::size_t decoded = window.textures().decodedFiles();
        costs.frames.push_back(draw([this](SdlCanvas& canvas) { driver.device().drawWithMovie(canvas); }));
        if (screen == "level" || screen == "bonus game") decodedInLevels += window.textures().decodedFiles() - decoded;
        if (screen != "movie") costs.bare += bare ? *bare : drawBare(false).value();
        getReady(costs.frames.back());
    }

    void print() {
        fmt::print("\n{:24}{:>8}{:>12}{:>12}{:>16}\n", "Screen", "frames", "median ms", "99th ms", "x bare quads");
        Ms allDrawn{};
        Ms allBare{};
        for (auto& [screen, costs] : screens) {
            auto& frames = costs.frames;
            std::ranges::sort(frames);
            const Ms total = std::reduce(frames.begin(), frames.end());
            if (costs.bare > 0ms) allDrawn += total, allBare += costs.bare;
            fmt::print("{:24}{:8}{:12.2f}{:12.2f}{:>16}\n", screen, frames.size(), frames[frames.size() / 2].count(),
                       frames[frames.size() * 99 / 100].count(),
                       costs.bare > 0ms ? fmt::format("{:.2f}", total / costs.bare) : "-");
        }
        fmt::print("{:56}{:16.2f}\n", "All but the movies", allDrawn / allBare);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("\nFiles decoded in the middle of a level: {}\nPeak memory: {} MiB\n", decodedInLevels,
                   usage.ru_maxrss / 1024);
    }

private:
    // What the game started to get ready while a frame was left out, as the frame it would have drawn does. The
    // game's loop sleeps out the rest of each frame, and they have that time.
    void getReady(Ms drawing) {
        if (drawing == Ms{}) {
            Readying readying{window.textures()};
            driver.device().draw(readying);
        }
        if (window.textures().preparingFiles() > 0) std::this_thread::sleep_for(toMs(1) - drawing);
    }

    std::optional<Ms> drawBare(bool onlyIfComplete) {
        BareQuads quads{window.textures()};
        driver.device().draw(quads);
        if (onlyIfComplete && !quads.complete()) return std::nullopt;
        return draw([&](SdlCanvas&) { quads.replay(window.sdlRenderer()); });
    }

    Ms draw(const std::function<void(SdlCanvas&)>& paint) {
        return timeOf([&] {
            window.draw(paint);
            // OpenGL only does its work when somebody wants to see it.
            constexpr SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(window.sdlRenderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        });
    }

    Driver& driver;
    Window& window = driver.window();
    std::map<std::string, Costs> screens;
    std::string lastScreen;
    int skipped = 0;
    int turns = 0;
    std::size_t decodedInLevels = 0;
};

} // namespace

void surveyDrawing() {
    const TempFolder documents;
    Driver driver{{.documents = documents.path()}, 1, SoundOutput::loopback};
    Survey survey{driver};
    const Subscription watching = driver.stepped.connect([&] { survey.watchFrame(); });

    // The play-through skips movies, so the intro is watched first.
    const auto movieOnShow = [&] { return !driver.device().movies().file().empty(); };
    driver.waitUntil(movieOnShow);
    driver.waitUntil(std::not_fn(movieOnShow));
    autoplay::playWholeGame(driver);
    survey.print();
}

} // namespace inkaroo
