#include "benchmark/drawing_survey.h"

#include "autoplay/whole_game.h"
#include "benchmark/bare_quads.h"
#include "benchmark/stopwatch.h"
#include "driver/temp_folder.h"
#include "platform/desktop/window.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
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
    void foresee(const PictureRef& picture) override { textures.foresee(picture); }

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
    explicit Survey(Driver& watched, Vec2 screen)
        : driver(watched), pixelsPerUnit{screen.x / contentSize.x, screen.y / contentSize.y} {
        window.textures().preload();
    }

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

    DrawingCosts costs() {
        DrawingCosts result{.decodedInLevels = decodedInLevels};
        Ms allDrawn{};
        Ms allBare{};
        for (auto& [screen, costs] : screens) {
            auto& frames = costs.frames;
            std::ranges::sort(frames);
            const Ms total = std::reduce(frames.begin(), frames.end());
            if (costs.bare > 0ms) allDrawn += total, allBare += costs.bare;
            result.screens.push_back(
                {.screen = screen,
                 .frames = frames.size(),
                 .medianMs = frames[frames.size() / 2].count(),
                 .ninetyNinthMs = frames[frames.size() * 99 / 100].count(),
                 .timesBare = costs.bare > 0ms ? std::optional{total / costs.bare} : std::nullopt});
        }
        result.allTimesBare = allDrawn / allBare;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        result.peakMemoryMiB = usage.ru_maxrss / 1024;
        return result;
    }

private:
    // What the game started to get ready while a frame was left out, as the frame it would have drawn does. The
    // game's loop sleeps out the rest of each frame, and they have that time.
    void getReady(Ms drawing) {
        if (drawing == Ms{}) {
            Readying readying{window.textures()};
            driver.device().draw(readying);
            window.textures().endFrame();
        }
        if (window.textures().preparingFiles() > 0) std::this_thread::sleep_for(toMs(1) - drawing);
    }

    std::optional<Ms> drawBare(bool onlyIfComplete) {
        BareQuads quads{window.textures(), pixelsPerUnit};
        driver.device().draw(quads);
        if (onlyIfComplete && !quads.complete()) return std::nullopt;
        // Straight to the renderer, in the viewport of the game's last frame: a frame of the canvas would tell the
        // pictures on their way that nothing asks for them any more.
        return timeOf([&] {
            SDL_Renderer* renderer = window.sdlRenderer();
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderClear(renderer);
            quads.replay(renderer);
            finish();
        });
    }

    Ms draw(const std::function<void(SdlCanvas&)>& paint) {
        return timeOf([&] {
            window.draw(paint);
            finish();
        });
    }

    // OpenGL only does its work when somebody wants to see it.
    void finish() const {
        constexpr SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(window.sdlRenderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }

    Driver& driver;
    Vec2 pixelsPerUnit;
    Window& window = driver.window();
    std::map<std::string, Costs> screens;
    std::string lastScreen;
    int skipped = 0;
    int turns = 0;
    std::size_t decodedInLevels = 0;
};

constexpr int screenColumn = 24;
constexpr int surveyColumns = 46;

// For each screen, its cost in each survey, or none where that survey did not show it.
std::map<std::string, std::vector<const ScreenCost*>> byScreen(const NamedCosts& surveys) {
    std::map<std::string, std::vector<const ScreenCost*>> rows;
    for (std::size_t survey = 0; survey < surveys.size(); ++survey) {
        for (const ScreenCost& cost : surveys[survey].second.screens) {
            auto& row = rows[cost.screen];
            row.resize(surveys.size());
            row[survey] = &cost;
        }
    }
    return rows;
}

void printScreen(const std::string& screen, const std::vector<const ScreenCost*>& costs) {
    fmt::print("{:{}}", screen, screenColumn);
    for (const ScreenCost* cost : costs) {
        if (!cost)
            fmt::print("{:>{}}", "-", surveyColumns);
        else
            fmt::print("{:8}{:11.2f}{:11.2f}{:>16}", cost->frames, cost->medianMs, cost->ninetyNinthMs,
                       cost->timesBare ? fmt::format("{:.2f}", *cost->timesBare) : "-");
    }
    fmt::print("\n");
}

void printFigure(const NamedCosts& surveys, std::string_view title,
                 const std::function<std::string(const DrawingCosts&)>& figure) {
    fmt::print("{:{}}", title, screenColumn);
    for (const auto& [name, costs] : surveys) fmt::print("{:>{}}", figure(costs), surveyColumns);
    fmt::print("\n");
}

} // namespace

DrawingCosts surveyDrawing(Vec2 screen) {
    const TempFolder documents;
    Driver driver{{.documents = documents.path(), .screen = screen}, 1, SoundOutput::loopback};
    Survey survey{driver, screen};
    const Subscription watching = driver.stepped.connect([&] { survey.watchFrame(); });

    // The play-through skips movies, so the intro is watched first.
    const auto movieOnShow = [&] { return !driver.device().movies().file().empty(); };
    driver.waitUntil(movieOnShow);
    driver.waitUntil(std::not_fn(movieOnShow));
    autoplay::playWholeGame(driver);
    return survey.costs();
}

std::string toText(const DrawingCosts& costs) {
    nlohmann::json screens = nlohmann::json::array();
    for (const ScreenCost& cost : costs.screens)
        screens.push_back({cost.screen, cost.frames, cost.medianMs, cost.ninetyNinthMs,
                           cost.timesBare ? nlohmann::json(*cost.timesBare) : nlohmann::json()});
    return nlohmann::json{{"screens", screens},
                          {"bare", costs.allTimesBare},
                          {"decoded", costs.decodedInLevels},
                          {"memory", costs.peakMemoryMiB}}
        .dump();
}

DrawingCosts drawingCostsFrom(const std::string& text) {
    const nlohmann::json read = nlohmann::json::parse(text);
    DrawingCosts costs{
        .allTimesBare = read.at("bare"), .decodedInLevels = read.at("decoded"), .peakMemoryMiB = read.at("memory")};
    for (const auto& row : read.at("screens"))
        costs.screens.push_back({row.at(0), row.at(1), row.at(2), row.at(3),
                                 row.at(4).is_null() ? std::nullopt : std::optional<double>{row.at(4)}});
    return costs;
}

void printDrawingCosts(const NamedCosts& surveys) {
    fmt::print("\n{:{}}", "", screenColumn);
    for (const auto& [name, costs] : surveys) fmt::print("{:>{}}", name, surveyColumns);
    fmt::print("\n{:{}}", "Screen", screenColumn);
    for (std::size_t survey = 0; survey < surveys.size(); ++survey)
        fmt::print("{:>8}{:>11}{:>11}{:>16}", "frames", "median ms", "99th ms", "x bare quads");
    fmt::print("\n");
    for (const auto& [screen, costs] : byScreen(surveys)) printScreen(screen, costs);
    printFigure(surveys, "All but the movies",
                [](const DrawingCosts& c) { return fmt::format("{:.2f}", c.allTimesBare); });
    printFigure(surveys, "Files decoded in levels",
                [](const DrawingCosts& c) { return fmt::format("{}", c.decodedInLevels); });
    printFigure(surveys, "Peak memory, MiB", [](const DrawingCosts& c) { return fmt::format("{}", c.peakMemoryMiB); });
}

} // namespace inkaroo
