#include "support/map_fixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace inkaroo {

void PrintTo(const Census& live, std::ostream* out) {
    *out << fmt::format("{} nodes, {} tweens, {} timers, {} handlers", live.nodes, live.tweens, live.timers,
                        live.handlers);
}

namespace {

constexpr int trips = 400;
constexpr int stretches = 8;
constexpr int campaignLevels = maxLevel + maxLevelMaya;
// A list may still outgrow its room once, or the save file gain a page.
constexpr long heapSlack = 32 * 1024;
// A leak is at least this much, trip after trip.
constexpr long smallestBlock = 16;

long heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

class RoundTrips : public MapFixture {
protected:
    struct Footprint {
        Census live;
        long heap = 0;
    };

    // Visits every level in turn, and leaves it in the middle of whatever the taps have started.
    void takeTrip(int trip) {
        const int number = trip % campaignLevels + 1;
        if (number <= maxLevel)
            startLevel(Campaign::normal, number);
        else
            startLevel(Campaign::maya, number - maxLevel);
        for (int taps = random.integer(1, 4); taps > 0; --taps) {
            driver().tap({random.between(0, screenW), random.between(0, 800)});
            driver().wait(random.integer(1, 40));
        }
        const auto leave = [this] {
            if (!game().loader.getLoading()) driver().tap(exitButton());
            return mode() == ScreenMode::showSelectScreen;
        };
        ASSERT_TRUE(driver().waitUntil(leave));
        journey::awaitScreen(driver(), ScreenMode::showSelectScreen);
    }

    // Bubbles come and go by chance, so the least over a while is taken.
    Footprint measure() {
        startLevel(Campaign::normal, 2);
        pressBack(ScreenMode::showSelectScreen);
        waitSeconds(10);
        Footprint least{game().engine.census(), heapInUse()};
        for (int frame = 0; frame < 60 * framesPerSecond; ++frame) {
            driver().wait();
            driver().takeSounds();
            const Census live = game().engine.census();
            for (const auto count : {&Census::nodes, &Census::tweens, &Census::timers, &Census::handlers})
                least.live.*count = std::min(least.live.*count, live.*count);
            least.heap = std::min(least.heap, heapInUse());
        }
        return least;
    }

private:
    Vec2 exitButton() const {
        const auto button = driver().find(mode() == ScreenMode::showResults ? "button_next.png" : "button_quit.png");
        return button ? button->centre() : Vec2{buttonOffset, ProtectBubbles::buttonY};
    }

    Random random{1};
};

TEST_F(RoundTrips, BetweenMapAndLevelLeaveNothingBehind) {
    enter({.normal = maxLevel, .maya = maxLevelMaya, .pearls = 500});
    int trip = 0;
    const auto after = [&](int count) {
        for (; count > 0 && !HasFailure(); --count) takeTrip(trip++);
        return measure();
    };
    // The first visit to each level fills the caches.
    const Footprint start = after(campaignLevels);
    Footprint end = start;
    std::vector<long> growths;
    for (int stretch = 0; stretch < stretches; ++stretch) {
        const Footprint next = after(trips / stretches);
        growths.push_back(next.heap - end.heap);
        end = next;
    }

    EXPECT_EQ(end.live, start.live);
    EXPECT_LT(end.heap - start.heap, heapSlack);
    // A leak grows the heap in every stretch, where a list outgrows its room only now and then.
    EXPECT_LT(std::ranges::min(growths), trips / stretches * smallestBlock);
    fmt::print("{}; heap {}, then growing by {}\n", testing::PrintToString(end.live), start.heap,
               fmt::join(growths, ", "));
}

} // namespace
} // namespace inkaroo
