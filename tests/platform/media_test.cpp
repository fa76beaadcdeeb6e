/*
 * Makes short sounds and movies with ffmpeg, plays them through a device whose sound comes back as
 * samples, and judges them by pitch, level and length. Pitch tells which of several sounds is
 * playing, and a steady level makes fades measurable sample by sample. The application's counters
 * show whether the game ran on or was suspended meanwhile.
 */
#include "platform/desktop/movie_reader.h"
#include "platform/desktop/sound_reader.h"
#include "platform/device_fixture.h"

namespace inkaroo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Media : public DeviceFixture {
protected:
    void tone(const std::string& file, int hertz) const {
        encode(file, "-f lavfi -i sine=r=22050:d=0.5:f=" + std::to_string(hertz));
    }
    // Runs frames, and listens as a sound card does: in blocks of its own length, here the desktop's.
    std::vector<float> hearAsACard(int count) const {
        constexpr int block = 512;
        std::vector<float> left;
        for (int frame = 1; frame <= count; ++frame) {
            device->step();
            // Listens only when a whole block is due. At 22050 samples and 60 frames a second, one
            // frame brings 367, too few; two bring 735, enough for one block; three bring 1102,
            // enough for a second.
            while (std::ssize(left) + block <= frame * soundRate / framesPerSecond) {
                // Twice the block, because the length counts the samples of both channels.
                const auto mix = device->speaker().listen(lengthOf(2 * block));
                for (std::size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
            }
        }
        return left;
    }
    // Half a second that holds one level, so that what the mixer does to its level shows sample by sample.
    void level(const std::string& file, double value) const {
        // One expression for each channel. The bar between them must stay within the quotes, or
        // the shell would take it for a pipe.
        const std::string both = std::to_string(value) + "|" + std::to_string(value);
        encode(file, "-f lavfi -i aevalsrc='" + both + "':s=22050:d=0.5 -c:a pcm_s16le");
    }

    // One second: red, then blue for its very last picture, over a tone of 1000 Hz.
    void movie() const {
        // Ten pictures, numbered from 0, so the blue one is number 9 and shows from 900 ms.
        encode("movie.mp4", "-f lavfi -i \"color=red:s=64x96:r=10:d=1,drawbox=c=blue:t=fill:enable='gte(n,9)'\" "
                            "-f lavfi -i sine=r=44100:d=1:f=1000 -pix_fmt yuv420p");
    }
};

TEST_F(Media, EffectsHaveALengthAPitchAndLoopUntilTheirChannelStops) {
    tone("a.wav", 400);
    Audio& audio = start(SoundOutput::loopback).audio;
    audio.reserveChannels(3);
    const Sound sound = audio.load("a.wav");
    EXPECT_EQ(sound.length, 500ms);

    // At half the pitch, the half second lasts a whole one and sounds an octave lower. The 55
    // frames heard end just before it does, and the 10 after them carry past its end.
    audio.play(sound, {.channel = 2, .pitch = 0.5});
    EXPECT_NEAR(pitchOf(hear(55)), 200, 3);
    hear(10);
    EXPECT_EQ(pitchOf(hear(30)), 0);

    audio.play(sound, {.channel = 3, .loop = true});
    EXPECT_NEAR(pitchOf(hear(120)), 400, 3);
    // Names no channel. It is still heard after the three reserved ones are stopped, so it must
    // have been given another.
    audio.play(sound, {});
    for (const int channel : {1, 2, 3}) audio.stop(channel);
    EXPECT_NEAR(pitchOf(hear(25)), 400, 6);
    hear(10);
    EXPECT_EQ(pitchOf(hear(30)), 0);
}

TEST_F(Media, MusicLoopsWithoutASeamAndRestsWhileMinimised) {
    // Half a second at 100 Hz is 50 whole cycles, so the end of the file meets its beginning
    // smoothly. The steps between samples of such a quiet tone stay well under 0.01, and a larger
    // one would give away a gap.
    tone("tune.wav", 100);
    start(SoundOutput::loopback).audio.stream("tune.wav", 1, 1);
    const auto sound = hear(240);
    EXPECT_NEAR(pitchOf(sound), 100, 0.5);
    EXPECT_EQ(std::ranges::adjacent_find(sound, [](float a, float b) { return std::abs(a - b) > 0.01F; }), sound.end());

    device->setMinimised(true);
    // Time for the music to fade out before silence is expected.
    hear(2);
    EXPECT_EQ(pitchOf(hear(30)), 0);
    // The device was stepped 32 times while minimised, yet the application not once.
    EXPECT_EQ(frames, 240);
    device->setMinimised(false);
    EXPECT_NEAR(pitchOf(hear(60)), 100, 2);
    EXPECT_THAT(events, ElementsAre(AppEvent::suspend, AppEvent::resume));
}

// How music comes and goes: the milliseconds from the first sample off its old level to the first at its new one, and
// the largest step between two samples on the way.
struct Change {
    double ms = 0;
    float steepest = 0;
};

// A sound that never leaves its old level gives 0 ms, and one that never reaches the new level is
// measured to its end; in half a second of sound, both fall outside what the matcher below
// accepts.
Change changeIn(const std::vector<float>& sound, float from, float to) {
    const auto near = [](float level) { return [level](float sample) { return std::abs(sample - level) < 0.002F; }; };
    const auto leaves = std::ranges::find_if_not(sound, near(from));
    const auto arrives = std::find_if(leaves, sound.end(), near(to));
    Change change{.ms = 1000.0 * static_cast<double>(arrives - leaves) / soundRate};
    // Starts at the second sample at the earliest, because each is compared with the one before
    // it.
    for (auto at = std::max(leaves, sound.begin() + 1); at < arrives; ++at)
        change.steepest = std::max(change.steepest, std::abs(*at - *(at - 1)));
    return change;
}

MATCHER_P2(FadesFromTo, from, to, "") {
    const Change change = changeIn(arg, from, to);
    *result_listener << "it takes " << change.ms << " ms, with steps of up to " << change.steepest;
    // From 0 to 0.5 no step may reach 0.01. An even fade over 5 ms has about 110 samples and steps
    // under 0.005, while a jump fails.
    return change.ms >= 5 && change.ms <= 20 && change.steepest < std::abs(to - from) / 50;
}

TEST_F(Media, MusicStartsStopsRestsAndSwitchesOnAFade) {
    level("high.wav", 0.5);
    level("low.wav", -0.25);
    Audio& audio = start(SoundOutput::loopback).audio;
    audio.stream("high.wav", 1, 1);
    EXPECT_THAT(hearAsACard(30), FadesFromTo(0.F, 0.5F));
    audio.stop(1);
    EXPECT_THAT(hearAsACard(30), FadesFromTo(0.5F, 0.F));

    audio.stream("high.wav", 1, 1);
    hearAsACard(30);
    device->setMinimised(true);
    EXPECT_THAT(hearAsACard(30), FadesFromTo(0.5F, 0.F));
    device->setMinimised(false);
    EXPECT_THAT(hearAsACard(30), FadesFromTo(0.F, 0.5F));

    audio.stream("low.wav", 1, 1);
    const std::vector<float> switched = hearAsACard(30);
    EXPECT_THAT(switched, FadesFromTo(0.5F, 0.F));
    // The new track may start only when the old one has reached silence, so its fade is measured
    // from the first sample that is exactly 0.
    EXPECT_THAT(std::vector(std::ranges::find_if(switched, [](float sample) { return sample == 0; }), switched.end()),
                FadesFromTo(0.F, -0.25F));
}

TEST_F(Media, AMovieIsDecodedToItsLastPicture) {
    movie();
    MovieReader reader{folder.path("movie.mp4")};
    EXPECT_EQ(reader.duration(), 1s);
    // Picture 8, the last red one. The mask keeps the upper four bits of each channel, since the
    // way through YUV does not bring back exact colours.
    EXPECT_EQ(reader.frameAt(850ms).argb.front() & 0xf0f0f0U, 0xf00000U);
    EXPECT_EQ(reader.frameAt(950ms).argb.front() & 0xf0f0f0U, 0x0000f0U);
}

TEST_F(Media, TheGameRunsOnBeneathAViewAndIsToldOfItsEnd) {
    movie();
    Video& video = start(SoundOutput::loopback).video;
    int endings = 0;
    // Counts only an ending without an error, so a failed movie cannot pass for a finished one.
    video.openView("movie.mp4", true, [&](const VideoEvent& event) { endings += event.ended && !event.error; });
    EXPECT_NEAR(pitchOf(hear(55)), 1000, 30);
    // Goes to the game beneath and does not end the view.
    device->touch({TouchPhase::ended, {}});
    EXPECT_EQ(endings, 0);
    run(20);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(frames, 75);
    EXPECT_EQ(inputs, 1);
    video.closeView();
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(Media, TheFullScreenPlayerSuspendsTheGameUntilItEndsOrIsClosed) {
    movie();
    tone("tune.wav", 100);
    const Platform& platform = start(SoundOutput::loopback);
    platform.audio.stream("tune.wav", 1, 1);
    // Three ways out: the movie runs past its one second, a touch, and the back key.
    const std::vector<Callback> endings{[&] { run(40); },
                                        [&] {
                                            device->touch({TouchPhase::ended, {}});
                                        },
                                        [&] { device->key({Key::back}); }};
    for (const Callback& end : endings) {
        frames = 0;
        platform.video.playFullScreen("movie.mp4", true);
        EXPECT_NEAR(pitchOf(hear(30)), 1000, 60);
        EXPECT_EQ(frames, 0);
        end();
        // Also empties the list, so that each round sees only its own two events.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(AppEvent::suspend, AppEvent::resume));
        EXPECT_NEAR(pitchOf(hear(30)), 100, 15);
    }
    // The touch and the key that closed the player were not passed on to the game.
    EXPECT_EQ(inputs, 0);
}

TEST_F(Media, ADamagedFileIsNamedWithOrWithoutASoundCard) {
    tone("whole.wav", 100);
    encode("whole.jpg", "-f lavfi -i testsrc -frames:v 1");
    for (const std::string type : {".wav", ".jpg"}) {
        // Half a file keeps its header, so it opens as a sound or picture and the damage lies
        // further in.
        const std::string whole = folder.read("whole" + type);
        folder.write("cut" + type, whole.substr(0, whole.size() / 2));
    }
    for (const char* name : {"bad.wav", "bad.mp4"}) folder.write(name, "nothing that plays");

    const auto names = [](const char* file) { return ThrowsMessage<std::runtime_error>(HasSubstr(file)); };
    for (const SoundOutput output : {SoundOutput::loopback, SoundOutput::none}) {
        const Platform& platform = start(output);
        EXPECT_THAT([&] { platform.audio.load("bad.wav"); }, names("bad.wav"));
        EXPECT_THAT([&] { platform.audio.load("cut.wav"); }, names("cut.wav"));
        // Also while another track plays, and the bad one would wait for it to fade out.
        platform.audio.stream("whole.wav", 1, 1);
        hear(5);
        // The error has to come from this very call, where the caller can still be told, and not
        // in a later frame.
        EXPECT_THAT([&] { platform.audio.stream("bad.wav", 1, 1); }, names("bad.wav"));
        hear(5);
        EXPECT_THAT([&] { platform.video.playFullScreen("bad.mp4", true); }, names("bad.mp4"));
        EXPECT_THAT([&] { platform.pictures.file("cut.jpg"); }, names("cut.jpg"));
    }
}

} // namespace
} // namespace inkaroo
