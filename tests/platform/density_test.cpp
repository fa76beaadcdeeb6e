/*
 * Holds the choice of picture density to its thresholds, then plays one level at each density and
 * compares what was shown. The second test gets its material from a helper that drives a whole
 * level and copies the scene list at fixed frame intervals, so the two runs can be matched look by
 * look.
 */
#include "autoplay/journey.h"
#include "autoplay/play_level.h"
#include "driver/temp_folder.h"
#include "platform/desktop/picture_files.h"

#include <gmock/gmock.h>

namespace inkaroo {
namespace {

constexpr int framesBetweenLooks = 20;

TEST(Density, IsTheSharperWhereTheScreenShowsTheContentHalfAsLargeAgain) {
    const std::pair<Vec2, int> screens[] = {
        {{640, 960}, 1},
        {{958, 1437}, 1},
        {{960, 1440}, 2},
        {{1440, 2160}, 2},
        // Stretched: the narrower way decides.
        {{1080, 1920}, 2},
        {{900, 2000}, 1},
        {{1920, 1080}, 1},
    };
    for (const auto& [screen, density] : screens) EXPECT_EQ(densityFor(screen), density) << screen.x << "x" << screen.y;
}

// What a game shows, every so often from the start of a level to its results.
std::vector<std::vector<SceneEntry>> playedAt(Vec2 screen) {
    const TempFolder documents;
    Driver driver{{.platform = PlatformName::win, .documents = documents.path(), .screen = screen}, 1};
    // Makes sure the run really uses the density under test; otherwise the comparison could pass
    // with both runs at the same one.
    EXPECT_EQ(driver.device().pictures().density(), densityFor(screen));
    journey::enterSlot(driver, 1);
    driver.startLevel(Campaign::normal, 7);
    std::vector<std::vector<SceneEntry>> looks;
    int frames = 0;
    // Has to be held until the level is over, and goes before the two locals it refers to, being
    // declared after them.
    const Subscription looking = driver.stepped.connect([&] {
        if (++frames % framesBetweenLooks == 0) looks.push_back(driver.scene());
    });
    autoplay::playLevel(driver, Campaign::normal, 7);
    return looks;
}

TEST(Density, ALevelPlaysAndShowsTheSameItemForItemAtEitherDensity) {
    const auto sharp = playedAt({1280, 1920});
    const auto plain = playedAt(contentSize);
    // The sizes are asserted, not just expected, because the loops index both lists by the lengths
    // of the plain one.
    ASSERT_EQ(sharp.size(), plain.size());
    for (std::size_t look = 0; look < plain.size(); ++look) {
        ASSERT_EQ(sharp[look].size(), plain[look].size()) << "frame " << (look + 1) * framesBetweenLooks;
        for (std::size_t item = 0; item < plain[look].size(); ++item) {
            const SceneEntry& one = plain[look][item];
            const SceneEntry& other = sharp[look][item];
            ASSERT_TRUE(one.name == other.name && one.isText == other.isText && one.bounds == other.bounds)
                << "frame " << (look + 1) * framesBetweenLooks << ", item " << item << ": " << one.name << " and "
                << other.name;
        }
    }
}

} // namespace
} // namespace inkaroo
