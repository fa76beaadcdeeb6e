/*
 * Plays a number of random outings one after another, each with its own seed, and goes on after a
 * failed one. A shared tally collects what happened in all of them and is printed at the end, and
 * the exit status tells whether any failed.
 */
#include "monkey/outing.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    using namespace inkaroo;
    monkey::Outing outing{.frames = 30'000};
    int outings = 12;
    std::string pictures;
    CLI::App app{"Plays the game at random, and reports what breaks and where it got.", "inkaroo-monkey"};
    app.add_option("--seed", outing.seed, "Of the first outing; it also picks the platform and the saves");
    app.add_option("--outings", outings, "How many installations to play")->capture_default_str();
    app.add_option("--frames", outing.frames, "For each of them")->capture_default_str();
    app.add_option("--pictures", pictures, "Draw the screen of each failure into this folder")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    monkey::Tally tally;
    FrameNumber frames = 0;
    int failures = 0;
    // Seeds count up from the first: seed 5 with 3 outings plays 5, 6 and 7, so a failed one can
    // be played alone by its seed.
    for (int done = 0; done < outings; ++done, ++outing.seed) {
        // A sanitizer's report does not tell which outing it ended.
        fmt::print(stderr, "seed {}\n", outing.seed);
        if (!pictures.empty()) outing.failurePicture = fmt::format("{}/seed_{}.png", pictures, outing.seed);
        // An outing that throws adds no frames, so the total covers only those that ran to their
        // end.
        if (reportingErrors(app.get_name(), [&] { frames += monkey::run(outing, tally); }) != EXIT_SUCCESS) ++failures;
    }

    for (const auto& [what, count] : tally) fmt::print("{:>8}  {}\n", count, what);
    // Looked up with `find`, as the tally has no such entry if no game was started.
    const auto starts = tally.find("start");
    fmt::print("{} frames in {} sound outings, {} starts; {} failed\n", frames, outings - failures,
               starts == tally.end() ? 0 : starts->second, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "inkaroo-monkey: {}\n", error.what());
    return EXIT_FAILURE;
}
