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
constexpr std::array stages{Progress::early, Progress::middle, Progress::late};
constexpr Vec2 tallScreen{540, 1200};
// On average.
constexpr int actsPerHeroCheck = 50;
constexpr int actsPerWayHome = 120;
constexpr int actsPerRestart = 500;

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

// From one start of the game until it is quit or cut off, or the frames are used up.
void playOneRun(Driver& driver, FrameNumber frames, Random& random, Tally& tally) {
    Observer observer{driver, tally};
    Monkey monkey{driver, random};
    while (driver.game().engine.frame() < frames) {
        monkey.act();
        observer.look();
        if (driver.device().exited()) return;
        if (random.oneIn(actsPerHeroCheck) && checkHeroObeys(driver)) ++tally["hero obeyed"];
        if (random.oneIn(actsPerWayHome)) checkWayHome(driver, random, tally);
        if (!random.oneIn(actsPerRestart)) continue;
        if (random.oneIn(2)) driver.send(AppEvent::exit);
        return;
    }
    checkWayHome(driver, random, tally);
}

} // namespace

FrameNumber run(const Outing& outing, Tally& tally) {
    Random random{outing.seed};
    const TempFolder folder;
    const Options options = optionsFor(outing, folder, random);
    const Progress progress = stages.at(outing.seed % stages.size());
    prepareSaves(options, progress);

    FrameNumber frames = 0;
    while (frames < outing.frames) {
        Driver driver{options, random.bits()};
        ++tally["launch"];
        try {
            playOneRun(driver, outing.frames - frames, random, tally);
        } catch (const std::exception& error) {
            if (!outing.failurePicture.empty()) driver.shot(outing.failurePicture);
            throw std::runtime_error(fmt::format("seed {} ({}, {}), frame {}, at \"{}\": {}\n{}", outing.seed,
                                                 toText(options.platform), toText(progress),
                                                 frames + driver.game().engine.frame(), placeOf(driver), error.what(),
                                                 answer(driver, "state")));
        }
        frames += driver.game().engine.frame();
    }
    return frames;
}

} // namespace inkaroo::monkey
