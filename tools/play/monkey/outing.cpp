/*
 * Plays one installation through as many starts as its frames allow. The saves are prepared once;
 * then each turn of the loop in run() opens a new Driver on the same folder, so a run goes on from
 * what the last one left there. playOneRun() alternates the monkey's acts with checks and decides
 * when to stop. An exception from there is thrown on with the seed, the frame and the place added.
 */
#include "monkey/outing.h"

#include "drive/commands.h"
#include "driver/temp_folder.h"
#include "monkey/dead_ends.h"
#include "monkey/monkey.h"
#include "monkey/places.h"
#include "monkey/saves.h"

#include <fmt/core.h>

namespace inkaroo::monkey {
namespace {

constexpr std::array platforms{PlatformName::android, PlatformName::iPhoneOS, PlatformName::win, PlatformName::macOSX};
// The number of stages must share no divisor with the number of platforms, or some pairs would
// never come up. Seed 7 takes platform 7 % 4 = 3 and stage 7 % 3 = 1.
constexpr std::array stages{Progress::early, Progress::middle, Progress::late};
constexpr Vec2 tallScreen{540, 1200};
// On average.
constexpr int actsPerHeroCheck = 50;
constexpr int actsPerWayHome = 120;
constexpr int actsPerRestart = 150;
// Just after a pack is paid, before or after its pearls reach the disk.
constexpr int restartsAfterPurchase = 2;
constexpr int longestWaitAfterPurchase = 2 * framesPerSecond;

Options optionsFor(const Outing& outing, const TempFolder& folder, Random& random) {
    return {.platform = platforms.at(outing.seed % platforms.size()),
            .documents = folder.path(),
            .settingsFile = folder.write("settings.toml", "showLevelEditor = true\ndoRumble = true\n"),
            .screen = random.oneIn(4) ? tallScreen : contentSize};
}

void checkWayHome(Driver& driver, Random& random, Tally& tally) {
    findWayHome(driver, random);
    ++tally["way home"];
}

// Quits, or cuts the game off as a crash would, and counts where.
void endRun(Driver& driver, Random& random, Tally& tally) {
    // The place is counted before the exit is sent, while it is still where the player was. A cut
    // sends nothing: the Driver is simply destroyed in run().
    const bool quit = random.oneIn(2);
    ++tally[fmt::format("{} at \"{}\"", quit ? "quit" : "cut off", placeOf(driver))];
    if (quit) driver.send(AppEvent::exit);
}

// From one start of the game until it is quit or cut off, or the frames are used up. It restarts anywhere at random:
// on a map, in a level, between screens, and just after a pack is paid.
void playOneRun(Driver& driver, FrameNumber frames, Random& random, Tally& tally) {
    // A new observer for each start, so its ledger and its count of packs begin with what this
    // start finds on disk.
    Observer observer{driver, tally};
    Monkey monkey{driver, random};
    // Declared before the subscription whose callback writes to it, so that it outlives it. Once
    // set, a later answer without credit in the same act doesn't clear it.
    bool paid = false;
    const Subscription purchases =
        driver.game().appstore.answered.connect([&](const Transaction&, bool credited) { paid = paid || credited; });
    // `frames` is what is left of the outing, measured on this driver's own engine. It is tested
    // between acts, so a run may go past it.
    while (driver.game().engine.frame() < frames) {
        monkey.act();
        observer.look();
        // The monkey's own keys and taps may have ended the game, and then there is no way home to
        // look for.
        if (driver.device().exited()) return;
        if (random.oneIn(actsPerHeroCheck) && checkHeroObeys(driver)) ++tally["hero obeyed"];
        if (random.oneIn(actsPerWayHome)) checkWayHome(driver, random, tally);
        // The flag is cleared whether or not a restart follows, so an act with a purchase gets one
        // chance of it.
        if (std::exchange(paid, false) && random.oneIn(restartsAfterPurchase)) {
            driver.wait(random.integer(0, longestWaitAfterPurchase));
            ++tally["restart after a purchase"];
            return endRun(driver, random, tally);
        }
        if (random.oneIn(actsPerRestart)) return endRun(driver, random, tally);
    }
    checkWayHome(driver, random, tally);
}

std::string whereItFailed(const Outing& outing, const Options& options, Progress progress, FrameNumber frame,
                          std::string_view place) {
    return fmt::format("seed {} ({}, {}), frame {}, at \"{}\"", outing.seed, toText(options.platform), toText(progress),
                       frame, place);
}

} // namespace

FrameNumber run(const Outing& outing, Tally& tally) {
    // One generator serves the options, the seeds of the drivers and the monkey. A draw added
    // anywhere shifts those after it, and a known seed then plays differently.
    Random random{outing.seed};
    const TempFolder folder;
    const Options options = optionsFor(outing, folder, random);
    const Progress progress = stages.at(outing.seed % stages.size());
    prepareSaves(options, progress);

    FrameNumber frames = 0;
    // With 10000 frames to run and a first start that ends after 4000, the second is given 6000.
    while (frames < outing.frames) {
        std::unique_ptr<Driver> started;
        // A folder that only the game wrote must always open.
        try {
            started = std::make_unique<Driver>(options, random.bits());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: the start refused the folder: {}",
                                                 whereItFailed(outing, options, progress, frames, "start"),
                                                 error.what()));
        }
        // The driver lives outside the try block, so the handler can still picture the failed game
        // and ask for its state.
        Driver& driver = *started;
        ++tally["start"];
        try {
            playOneRun(driver, outing.frames - frames, random, tally);
        } catch (const std::exception& error) {
            if (!outing.failurePicture.empty()) driver.shot(outing.failurePicture);
            // The frame reported counts from the beginning of the outing, not from the last start.
            throw std::runtime_error(fmt::format(
                "{}: {}\n{}",
                whereItFailed(outing, options, progress, frames + driver.game().engine.frame(), placeOf(driver)),
                error.what(), answer(driver, "state")));
        }
        frames += driver.game().engine.frame();
    }
    return frames;
}

} // namespace inkaroo::monkey
