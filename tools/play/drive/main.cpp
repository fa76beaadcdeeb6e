#include "drive/commands.h"
#include "driver/driver.h"
#include "driver/sound_recorder.h"

#include <CLI/CLI.hpp>

#include <iostream>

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
        std::optional<SoundRecorder> recorder;
        if (!recording.empty()) recorder.emplace(driver, recording);
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(driver, line) << '\n' << std::flush;
        driver.send(AppEvent::exit);
    });
}
