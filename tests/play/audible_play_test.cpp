#include "autoplay/play_level.h"
#include "driver/sound_recorder.h"
#include "driver/temp_folder.h"
#include "support/loudness_meter.h"
#include "support/play_fixture.h"

namespace inkaroo {
namespace {

// A portable game's mix, in LUFS and dBTP, and the most that the mixer's limiter may work: it is only a safety net.
constexpr double mixLoudness = -18;
constexpr double mixTolerance = 2;
constexpr double truePeakCeiling = -1;
constexpr double mostPressedShare = 0.01;
// Where the limiter holds the output, give or take its rounding.
constexpr float fullScale = 1.0001F;

// What the real mixer gave while it was listened to, and what its limiter did meanwhile.
struct Mix {
    float peak = 0;
    Limiter::Work limiter;
};

class AudiblePlay : public PlayFixture {
protected:
    Speaker& speaker() const { return driver().device().speaker(); }

    // What the limiter has done since then; its deepest is of the whole run.
    Limiter::Work limiterSince(const Limiter::Work& before) const {
        const Limiter::Work after = speaker().limiterWork();
        return {.frames = after.frames - before.frames,
                .pressed = after.pressed - before.pressed,
                .deepest = after.deepest,
                .peakIn = after.peakIn};
    }

    // Listens to each frame of the game while `going` runs one and answers true.
    Mix listenWhile(const std::function<bool()>& going) const {
        const Limiter::Work before = speaker().limiterWork();
        Mix mix;
        const Subscription listening = driver().stepped.connect([&] {
            for (float sample : speaker().listen(toMs(1))) mix.peak = std::max(mix.peak, std::abs(sample));
        });
        while (going()) {
        }
        mix.limiter = limiterSince(before);
        return mix;
    }

    // The real mixer's output while the hero swims into a fish, or into a school of them.
    Mix knockOut(bool sound, bool music, int fish = 1, const std::string& tune = "music_ingame_1") {
        enterSlot(1, SoundOutput::loopback);
        if (!sound) game().sound_engine.soundOnOff();
        if (!music) game().sound_engine.musicOnOff();
        LevelData level = arena();
        level.music = tune;
        for (int one = 0; one < fish; ++one) level.fish.push_back({.at = {320, 300.0 - 30 * one}});
        startLevel(level);
        // The mixer stands still until somebody listens, so what began on the way here has yet to ring out.
        speaker().listen(Ms{5000});

        driver().tap({320, 40});
        int frames = 0;
        const Mix mix = listenWhile([&] {
            driver().wait();
            return ++frames < 120;
        });
        EXPECT_EQ(game().level_objects.fish.itemList.size(), 1u);
        return mix;
    }

    // The boss fight of "normal" level 25, the loudest of the game, won by touches: recorded through the real mixer.
    Mix lastBossFight(const std::string& recording) {
        enterSlot(1, SoundOutput::loopback);
        driver().startLevel(Campaign::normal, 25);
        speaker().listen(Ms{5000});
        const Limiter::Work before = speaker().limiterWork();
        {
            const SoundRecorder recorder{driver(), recording};
            autoplay::playLevel(driver(), Campaign::normal, 25);
        }
        return {.limiter = limiterSince(before)};
    }
};

// The limiter is a safety net, which no ordinary scene reaches.
MATCHER(SpareTheLimiter, "") {
    *result_listener << "the limiter took over a decibel from " << 100 * arg.limiter.pressedShare() << " % of it, and "
                     << arg.limiter.deepest << " dB at most";
    return arg.peak > 0.05 && arg.peak <= fullScale && arg.limiter.pressedShare() <= mostPressedShare;
}

TEST_F(AudiblePlay, EffectsAreHeardWithoutTheMusic) {
    EXPECT_GT(knockOut(true, false).peak, 0.05);
}

TEST_F(AudiblePlay, MusicIsHeardWithoutTheEffects) {
    EXPECT_GT(knockOut(false, true).peak, 0.05);
}

TEST_F(AudiblePlay, BothTogetherDoNotClip) {
    EXPECT_THAT(knockOut(true, true), SpareTheLimiter());
}

TEST_F(AudiblePlay, ABurstOfKnockOutsOverTheBossTuneDoesNotClip) {
    EXPECT_THAT(knockOut(true, true, 6, "music_boss"), SpareTheLimiter());
}

// The last boss's tune, with punches, hits and his laugh over it.
TEST_F(AudiblePlay, TheLastBossFightIsMixedAsAPortableGameAndSparesTheLimiter) {
    const TempFolder folder;
    const Mix fight = lastBossFight(folder.path("fight.wav"));
    const Loudness measured = measureLoudness(folder.path("fight.wav"));
    EXPECT_NEAR(measured.integrated, mixLoudness, mixTolerance);
    EXPECT_LE(measured.truePeak, truePeakCeiling);
    EXPECT_GT(fight.limiter.frames, 0);
    EXPECT_LE(fight.limiter.pressedShare(), mostPressedShare);
}

TEST_F(AudiblePlay, IsSilentWithBothSwitchesOff) {
    EXPECT_LT(knockOut(false, false).peak, 0.001);
}

} // namespace
} // namespace inkaroo
