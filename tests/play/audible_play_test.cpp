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
// How far the loudness may step at a change of scene: 3 s before it against 3 s after, in LU.
constexpr double mostJump = 3;
// Two sounds at one level, as EBU R128 measures them.
constexpr double sameLevel = 1;
constexpr float heard = 0.05F;
constexpr float silent = 0.001F;
constexpr int second = framesPerSecond;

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

    // The loudest sample of the real mixer's output over that many frames.
    float peakOver(int frames) const {
        return listenWhile([&] {
                   driver().wait();
                   return --frames > 0;
               })
            .peak;
    }

    // The slot keeps them from one entry to the next.
    void setSwitches(bool sound, bool music) const {
        if (game().database.find(keys::soundOn).value_or(false) != sound) game().sound_engine.soundOnOff();
        if (game().sound_engine.musicIsOn() != music) game().sound_engine.musicOnOff();
    }

    // The real mixer's output while the hero swims into a fish, or into a school of them.
    Mix knockOut(bool sound, bool music, int fish = 1, const std::string& tune = "music_ingame_1") {
        enterSlot(1, SoundOutput::loopback);
        setSwitches(sound, music);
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
    EXPECT_LT(knockOut(false, false).peak, silent);
}

// A movie's sound is music to the switches.
TEST_F(AudiblePlay, AMovieIsHeardOnlyWithTheMusic) {
    options.platform = PlatformName::iPhoneOS;
    for (const auto& [sound, music] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << sound << ", music " << music);
        enterSlot(1, SoundOutput::loopback);
        setSwitches(sound, music);
        peakOver(300);
        game().video_player.play("movie4.mp4", [] {});
        const float peak = peakOver(120);
        EXPECT_EQ(peak > heard, music) << peak;
        EXPECT_EQ(peak < silent, !music) << peak;
    }
}

// Switched off while a loop plays, as when the map counts the score: the switch's own click is heard, then nothing.
TEST_F(AudiblePlay, SoundOffStopsTheEffectsThatPlay) {
    enterSlot(1, SoundOutput::loopback);
    setSwitches(true, false);
    driver().press(Key::menu);
    driver().wait(2 * second);
    driver().tapOn("button_sound.png");
    driver().wait(2 * second);
    peakOver(300);
    game().sound_engine.playSound("scorecount");
    ASSERT_GT(peakOver(30), heard);

    driver().tapOn("button_snd_sound_on.png");
    // What was mixed before the switch leaves first.
    peakOver(1);
    EXPECT_GT(peakOver(10), heard);
    peakOver(60);
    EXPECT_LT(peakOver(60), silent);
}

// The finish's jingle as it plays, against a level's music, which it stops.
TEST_F(AudiblePlay, TheFinishsJingleIsAsLoudAsTheMusicThatItReplaces) {
    const TempFolder folder;
    enterSlot(1, SoundOutput::loopback);
    const auto record = [&](const std::string& file, int frames) {
        const SoundRecorder recorder{driver(), folder.path(file)};
        driver().wait(frames);
        return measureLoudness(folder.path(file)).integrated;
    };
    setSwitches(false, true);
    game().sound_engine.playMusic("music_ingame_1");
    const double music = record("music.wav", 10 * second);
    setSwitches(true, false);
    peakOver(second);
    game().sound_engine.playSound("completed");
    EXPECT_NEAR(record("jingle.wav", 3 * second), music, sameLevel);
}

// Levels played to their results and on to the map, recorded through the real mixer: the results come in after the
// finish's jingle, and the map after the results. In the second the hero waits on the chest for the last fish, so the
// jingle begins early.
TEST_F(AudiblePlay, AtALevelsEndNoScreenComesInWithAJump) {
    const TempFolder folder;
    for (const auto& [campaign, level] : {std::pair{Campaign::normal, 1}, {Campaign::maya, 8}}) {
        SCOPED_TRACE(testing::Message() << toText(campaign) << " " << level);
        enterSlot(1, SoundOutput::loopback);
        driver().startLevel(campaign, level);
        speaker().listen(Ms{5000});
        int frames = 0;
        std::vector<int> changes;
        {
            const SoundRecorder recorder{driver(), folder.path("end.wav")};
            const Subscription counting = driver().stepped.connect([&] { ++frames; });
            autoplay::playLevel(driver(), campaign, level);
            changes.push_back(frames);
            driver().wait(4 * second);
            driver().tapOn("button_next.png");
            changes.push_back(frames);
            driver().wait(4 * second);
        }
        const std::vector<double> loudness = shortTermLoudness(folder.path("end.wav"));
        // Over the three seconds that end so many frames after that one.
        const auto over = [&](int frame, int after) {
            const auto step = std::lround((frame + after) / (shortTermStep * framesPerSecond));
            return loudness.at(static_cast<std::size_t>(step - 1));
        };
        for (const int change : changes) EXPECT_NEAR(over(change, 3 * second), over(change, 0), mostJump) << change;
    }
}

} // namespace
} // namespace inkaroo
