#include "autoplay/journey.h"
#include "benchmark/drawing_survey.h"
#include "benchmark/stopwatch.h"
#include "driver/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <span>
#include <thread>

namespace inkaroo {
namespace {

constexpr int secondsPlayed = 25;
constexpr int tapsPerSecond = 2;
constexpr Vec2 bonusCreature{320, 340};
// A survey of drawing runs in a process of its own, which this option starts.
constexpr std::string_view surveyOption = "--survey-at";

// The screens on which the game draws its pictures at one and at two pixels a unit.
struct Density {
    const char* name;
    std::string_view screen;
    Vec2 size;
};
constexpr std::array densities{Density{"at 1x, 640 x 960", "640x960", {640, 960}},
                               Density{"at 2x, 1280 x 1920", "1280x1920", {1280, 1920}}};

// Taps about in a level, with nothing drawn.
void play(benchmark::State& state, int level) {
    const TempFolder documents;
    Random finger{1};
    for ([[maybe_unused]] const auto round : state) {
        Driver driver{{PlatformName::win, documents.path()}, finger.bits()};
        journey::enterSlot(driver, 1);
        driver.game().database.save(keys::totalPearls, 10);
        driver.startLevel(Campaign::maya, level);
        driver.wait(3 * framesPerSecond);
        const auto hint = getHint(Campaign::maya, level);
        driver.tap(hint ? hint->tap : bonusCreature);

        const Ms time = timeOf([&] {
            for (int tap = 0; tap < secondsPlayed * tapsPerSecond; ++tap) {
                driver.wait(framesPerSecond / tapsPerSecond);
                driver.tap({finger.between(50, 590), finger.between(100, 800)});
            }
        });
        state.SetIterationTime(time / 1s);
    }
    state.counters["x real time"] = {secondsPlayed, benchmark::Counter::kIsIterationInvariantRate};
}

// The game's complaints are thrown away. A survey's reach ours, and it reports down the pipe that is its output.
pid_t spawn(const std::string& program, std::vector<std::string> arguments, std::optional<int> output = {}) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    if (output)
        posix_spawn_file_actions_adddup2(&streams, *output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " + program);
    return child;
}

std::filesystem::path thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

pid_t spawnGame(const std::string& documents, std::string_view screen) {
    return spawn(thisProgram().replace_filename("inkaroo"),
                 {"--screen", std::string{screen}, "--documents", documents});
}

// A survey in a process of its own, so that its peak memory is its own.
DrawingCosts surveyApart(std::string_view screen) {
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t survey = spawn(thisProgram(), {std::string{surveyOption}, std::string{screen}}, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string report;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        report.append(buffer.data(), static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(survey, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the survey at {} failed", screen));
    return drawingCostsFrom(report);
}

// The real program, from its start until it reports the slot screen.
void launch(benchmark::State& state, std::string_view screen) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const TempFolder documents;
    {
        Driver firstRun{{.documents = documents.path()}, 1};
        journey::reachSlots(firstRun);
    }
    for ([[maybe_unused]] const auto round : state) {
        documents.write("analytics.log", "");
        pid_t game = 0;
        const Ms time = timeOf([&] {
            game = spawnGame(documents.path(), screen);
            while (documents.read("analytics.log").find("screen_game_select") == std::string::npos) {
                if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game did not start");
                std::this_thread::sleep_for(1ms);
            }
        });
        state.SetIterationTime(time / 1s);
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
    }
}

void repeated(benchmark::internal::Benchmark* measured) {
    measured->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(play, maya26, maxLevelMaya)->Apply(repeated);
BENCHMARK_CAPTURE(play, bonusGame, vodadaLevel)->Apply(repeated);
BENCHMARK_CAPTURE(launch, at1x, densities[0].screen)->Apply(repeated);
BENCHMARK_CAPTURE(launch, at2x, densities[1].screen)->Apply(repeated);

void surveyEveryDensity() {
    NamedCosts surveys;
    for (const Density& density : densities) surveys.emplace_back(density.name, surveyApart(density.screen));
    printDrawingCosts(surveys);
}

// Answers whether this process was started to survey one screen, and has.
bool surveyedOne(int argc, char** argv) {
    if (argc != 3 || argv[1] != surveyOption) return false;
    const auto density = std::ranges::find(densities, std::string_view{argv[2]}, &Density::screen);
    if (density == densities.end()) throw std::runtime_error("there is no survey at that screen");
    fmt::print("{}", toText(surveyDrawing(density->size)));
    return true;
}

// As the benchmark library reads a flag of its own: without a value, or with any but a false one, it is set.
bool isTruthy(std::string value) {
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value.size() == 1) return std::isalnum(static_cast<unsigned char>(value[0])) && !std::strchr("0fn", value[0]);
    return value != "false" && value != "no" && value != "off";
}

// Read before the library takes its flags out of the arguments. The last one holds.
bool onlyListed(int argc, char** argv) {
    constexpr std::string_view flag = "--benchmark_list_tests";
    bool listing = false;
    for (const std::string_view argument : std::span{argv, static_cast<std::size_t>(argc)}.subspan(1)) {
        if (argument == flag) listing = true;
        if (argument.starts_with(flag) && argument.substr(flag.size()).starts_with('='))
            listing = isTruthy(std::string{argument.substr(flag.size() + 1)});
    }
    return listing;
}

} // namespace
} // namespace inkaroo

int main(int argc, char** argv) {
    return inkaroo::reportingErrors("inkaroo-benchmark", [&] {
        if (inkaroo::surveyedOne(argc, argv)) return;
        const bool listing = inkaroo::onlyListed(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        // A filter asks for some of the quick ones only, and a listing runs nothing.
        if (!listing && benchmark::GetBenchmarkFilter().empty()) inkaroo::surveyEveryDensity();
    });
}
