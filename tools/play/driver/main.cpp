/*
 * Reads commands line by line from standard input and hands each to a single Driver, whose state
 * carries over from one command to the next. The end of the input sends the game its exit event.
 */
#include "driver/commands.h"
#include "driver/driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace inkaroo;
    std::uint64_t seed = 1;
    const CommandLine commandLine{.program = "inkaroo-drive",
                                  .summary = "The whole game without a window, driven from standard input.",
                                  .extend = [&](CLI::App& app) {
                                      app.add_option("--seed", seed, "Seeds the game's chance")->type_name("N");
                                      app.footer(commandHelp());
                                  }};
    return reportingErrors(commandLine.program, [&] {
        const auto options = commandLine.parse(argc, argv);
        if (!options) return;
        Driver driver{*options, seed};
        // The flush lets a caller read each answer before it sends the next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(driver, line) << '\n' << std::flush;
        driver.send(AppEvent::exit);
    });
}
