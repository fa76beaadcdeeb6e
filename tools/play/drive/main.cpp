/*
 * Runs the game from standard input. Each line goes to one Driver, which lives for the whole run,
 * and each answer goes to standard output, so commands build on the state that earlier ones left.
 * With a recording asked for, the driver gets a loopback sound output and a SoundRecorder follows
 * it until the input ends.
 */
#include "drive/commands.h"
#include "driver/driver.h"
#include "driver/sound_recorder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cmath>

#include <iostream>

namespace {

// How much of a recording the mixer's limiter had to take, which no ordinary scene should need.
void reportLimiter(const inkaroo::Limiter::Work& work) {
    // Goes to standard error, as standard output carries the answers. An incoming peak of 1 prints
    // as 0.0 dBTP, one of 2 as about 6.0.
    fmt::print(stderr,
               "The limiter took over a decibel from {} of {} frames ({:.2f} %), {:.1f} dB at most; the mix "
               "came to it at {:.1f} dBTP.\n",
               work.pressed, work.frames, 100 * work.pressedShare(), work.deepest, 20 * std::log10(work.peakIn));
}

} // namespace

int main(int argc, char** argv) {
    using namespace inkaroo;
    std::uint64_t seed = 1;
    std::string recording;
    const CommandLine commandLine{.program = "inkaroo-drive",
                                  .summary = "The whole game without a window, driven from standard input.",
                                  .extend = [&](CLI::App& app) {
                                      app.add_option("--seed", seed, "Seeds the game's chance")->type_name("N");
                                      app.add_option("--record-sound", recording,
                                                     "Mixes all that the game plays into this WAV file, in step")
                                          ->type_name("FILE");
                                      app.footer(commandHelp());
                                  }};
    return reportingErrors(commandLine.program, [&] {
        const auto options = commandLine.parse(argc, argv);
        if (!options) return;
        Driver driver{*options, seed, recording.empty() ? SoundOutput::none : SoundOutput::loopback};
        // Declared after the driver that it refers to, so it is destroyed first and can still
        // finish its file.
        std::optional<SoundRecorder> recorder;
        if (!recording.empty()) recorder.emplace(driver, recording);
        // Flushed after each answer, since whoever drives the game may wait for it before sending
        // the next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(driver, line) << '\n' << std::flush;
        driver.send(AppEvent::exit);
        if (recorder) reportLimiter(driver.device().speaker().limiterWork());
    });
}
