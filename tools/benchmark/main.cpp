/*
 * Times tapping through a level and through the bonus game inside this process, and starting the
 * real game as a child process. The first two build a fresh Driver for each round; the third polls
 * the log that the child writes into a shared documents folder. The benchmarks report just the
 * stretch inside timeOf, so setup and teardown stay out of their figures.
 */
#include "autoplay/journey.h"
#include "benchmark/drawing_survey.h"
#include "benchmark/stopwatch.h"
#include "driver/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace inkaroo {
namespace {

// Game time, not wall time: 25 * 2 = 50 taps, each after half a second's worth of frames.
constexpr int secondsPlayed = 25;
constexpr int tapsPerSecond = 2;
constexpr Vec2 bonusCreature{320, 340};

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
    // Game seconds divided by measured seconds: a round that takes 0.5 s shows as 50.
    state.counters["x real time"] = {secondsPlayed, benchmark::Counter::kIsIterationInvariantRate};
}

pid_t spawnGame(const std::string& documents) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("inkaroo");
    // Six slots for five strings: the last stays null, which ends the argument list for
    // posix_spawn.
    std::array<const char*, 6> arguments{program.c_str(), "--screen", "640x960", "--documents", documents.c_str()};
    posix_spawn_file_actions_t quietly;
    posix_spawn_file_actions_init(&quietly);
    posix_spawn_file_actions_addopen(&quietly, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t game = 0;
    const int error =
        posix_spawn(&game, program.c_str(), &quietly, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quietly);
    if (error != 0) throw std::runtime_error("cannot start " + program);
    return game;
}

// The real program, from its start until it reports the slot screen.
void launch(benchmark::State& state) {
    // The child inherits this through environ; the final 0 keeps a driver that is already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const TempFolder documents;
    {
        // Goes to the slots once in the same folder, so that no measured start is a first run. The
        // block ends this driver before the game opens the folder.
        Driver firstRun{{.documents = documents.path()}, 1};
        journey::reachSlots(firstRun);
    }
    for ([[maybe_unused]] const auto round : state) {
        // A line left from the round before would end the wait below at once.
        documents.write("analytics.log", "");
        pid_t game = 0;
        const Ms time = timeOf([&] {
            game = spawnGame(documents.path());
            while (documents.read("analytics.log").find("screen_game_select") == std::string::npos) {
                // Zero means that the child still runs; anything else means that it has exited or
                // cannot be waited for.
                if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game did not start");
                std::this_thread::sleep_for(1ms);
            }
        });
        state.SetIterationTime(time / 1s);
        // Outside the measured time. The wait reaps the child, so that the next round starts with
        // the folder to itself.
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
    }
}

void repeated(benchmark::internal::Benchmark* measured) {
    measured->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(play, maya26, maxLevelMaya)->Apply(repeated);
BENCHMARK_CAPTURE(play, bonusGame, vodadaLevel)->Apply(repeated);
BENCHMARK(launch)->Apply(repeated);

} // namespace
} // namespace inkaroo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return inkaroo::reportingErrors("inkaroo-benchmark", [] {
        benchmark::RunSpecifiedBenchmarks();
        // A filter asks for some of the quick ones only.
        if (benchmark::GetBenchmarkFilter().empty()) inkaroo::surveyDrawing();
    });
}
