#include "autoplay/play_level.h"
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

class AudiblePlay : public PlayFixture {
protected:
    // Where the mixer's limiter holds the output, give or take its rounding.
    static constexpr float fullScale = 1.0001F;

    // The peak of the real mixer's output while the hero swims into a fish, or into a school of them.
    float peakOfAKnockOut(bool sound, bool music, int fish = 1, const std::string& tune = "music_ingame_1") {
        enterSlot(1, SoundOutput::loopback);
        if (!sound) game().sound_engine.soundOnOff();
        if (!music) game().sound_engine.musicOnOff();
        LevelData level = arena();
        level.music = tune;
        for (int one = 0; one < fish; ++one) level.fish.push_back({.at = {320, 300.0 - 30 * one}});
        startLevel(level);
        // The mixer stands still until somebody listens, so what began on the way here has yet to ring out.
        driver().device().speaker().listen(Ms{5000});

        driver().tap({320, 40});
        float peak = 0;
        for (int frame = 0; frame < 120; ++frame) {
            driver().wait();
            for (float sample : driver().device().speaker().listen(toMs(1))) peak = std::max(peak, std::abs(sample));
        }
        EXPECT_EQ(game().level_objects.fish.itemList.size(), 1u);
        return peak;
    }

    // The peak of the real mixer's output through a whole level, won by touches.
    float peakOfLevel(Campaign campaign, int number) {
        enterSlot(1, SoundOutput::loopback);
        driver().startLevel(campaign, number);
        driver().device().speaker().listen(Ms{5000});
        float peak = 0;
        const Subscription listening = driver().stepped.connect([&] {
            for (float sample : driver().device().speaker().listen(toMs(1))) peak = std::max(peak, std::abs(sample));
        });
        autoplay::playLevel(driver(), campaign, number);
        return peak;
    }
};

TEST_F(AudiblePlay, EffectsAreHeardWithoutTheMusic) {
    EXPECT_GT(peakOfAKnockOut(true, false), 0.05);
}

TEST_F(AudiblePlay, MusicIsHeardWithoutTheEffects) {
    EXPECT_GT(peakOfAKnockOut(false, true), 0.05);
}

// Effects and music together pass full scale, where the mixer's limiter takes them back.
TEST_F(AudiblePlay, BothTogetherDoNotClip) {
    EXPECT_THAT(peakOfAKnockOut(true, true), testing::AllOf(testing::Gt(0.05), testing::Le(fullScale)));
}

TEST_F(AudiblePlay, ABurstOfKnockOutsOverTheBossTuneDoesNotClip) {
    EXPECT_THAT(peakOfAKnockOut(true, true, 6, "music_boss"),
                testing::AllOf(testing::Gt(0.05), testing::Le(fullScale)));
}

// The loudest of the game: the last boss's tune, with punches, hits and his laugh over it.
TEST_F(AudiblePlay, TheLastBossFightDoesNotClip) {
    EXPECT_THAT(peakOfLevel(Campaign::normal, 25), testing::AllOf(testing::Gt(0.05), testing::Le(fullScale)));
}

TEST_F(AudiblePlay, IsSilentWithBothSwitchesOff) {
    EXPECT_LT(peakOfAKnockOut(false, false), 0.001);
}

} // namespace
} // namespace inkaroo
