#pragma once

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "platform/system.h"

#include <functional>
#include <optional>

namespace CLI {
class App;
}

namespace inkaroo {

struct Options {
    PlatformName platform = PlatformName::android;
    // None for a folder of the platform's own under the user's data folder.
    std::optional<std::string> documents;
    std::string settingsFile;
    std::optional<Vec2> screen;
    // The pictures' density, chosen where the desktop starts; without a window, the screen's.
    std::optional<int> density;
};

struct CommandLine {
    std::string program;
    std::string summary;
    // Adds the options that only this program has.
    std::function<void(CLI::App&)> extend;

    // Gives none after it has answered --help or --version. Throws for a bad option.
    std::optional<Options> parse(int argc, const char* const* argv) const;
};

// Runs a program's body, and turns whatever it throws into one line on standard error and a failing exit code.
int reportingErrors(std::string_view program, const std::function<void()>& body);

} // namespace inkaroo
