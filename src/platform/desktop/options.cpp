/*
 * Builds the command line on CLI11, whose callbacks fill one Options value while the app parses.
 * The parse helpers refuse bad text with CLI::ValidationError, a kind of ParseError, so it leaves
 * CommandLine::parse as a std::runtime_error that points to --help. When parse runs inside
 * reportingErrors, that becomes the printed line and EXIT_FAILURE.
 */
#include "platform/desktop/options.h"

#include "platform/refusal.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace inkaroo {
namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

PlatformName parsePlatform(const std::string& text) {
    using enum PlatformName;
    for (const PlatformName name : {iPhoneOS, android, win, macOSX})
        if (toText(name) == text) return name;
    throw CLI::ValidationError("--platform", R"(must be "iPhone OS", "Android", "Win" or "Mac OS X")");
}

double parseSide(std::string_view text) {
    int side = 0;
    // The end check refuses trailing text, as in 640px. Empty text and a number too large for int
    // come back with an error and are refused too.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error == std::errc{} && end == text.end() && side >= shortestSide && side <= longestSide) return side;
    throw CLI::ValidationError("--screen", fmt::format("must be WxH, each from {} to {}", shortestSide, longestSide));
}

Vec2 parseScreen(std::string_view text) {
    // For 1024x768 the cross is at 4, giving 1024 and 768. Without a cross, 800 passes as the
    // first side and the empty second one is refused.
    const std::size_t cross = text.find('x');
    return {parseSide(text.substr(0, cross)), parseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

} // namespace

std::optional<Options> CommandLine::parse(int argc, const char* const* argv) const {
    Options options;
    CLI::App app{summary, program};
    app.set_version_flag("--version", program + " " INKAROO_VERSION);
    app.add_option_function<std::string>(
           "--platform", [&](const std::string& text) { options.platform = parsePlatform(text); },
           R"(Behave as on "iPhone OS", "Android" (the default), "Win" or "Mac OS X")")
        ->type_name("NAME");
    app.add_option_function<std::string>(
           "--documents", [&](const std::string& folder) { options.documents = folder; },
           "Keep the saves in this folder")
        ->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Read this TOML settings file")->type_name("FILE");
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.screen = parseScreen(text); },
           "The device's screen, over which the game is stretched")
        ->type_name("WxH");
    if (extend) extend(app);

    try {
        // Success derives from ParseError, so it has to be caught first, or --help would end as an
        // error.
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

int reportingErrors(std::string_view program, const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const Refusal& refusal) {
        // A refusal already told prints nothing more but still fails.
        if (!refusal.told) fmt::print(stderr, "{}: {}\n", program, refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace inkaroo
