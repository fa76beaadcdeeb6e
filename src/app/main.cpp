/*
 * Parses the command line and, if that yields options, runs a new game on the desktop, with errors
 * reported under the program's name.
 */
#include "app/game.h"
#include "platform/desktop/desktop.h"

#include <random>

int main(int argc, char** argv) {
    using namespace inkaroo;
    const CommandLine commandLine{.program = "inkaroo", .summary = "Swim where you tap, and win your treasure back."};
    return reportingErrors(commandLine.program, [&] {
        if (const auto options = commandLine.parse(argc, argv))
            runOnDesktop(*options, [](const Platform& platform) {
                // A fresh seed at each start, so that play differs between runs.
                return std::make_unique<Game>(platform, std::random_device{}());
            });
    });
}
