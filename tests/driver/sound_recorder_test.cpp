/*
 * Records the game's sound to a WAV file and reads it back to check format, length and loudness.
 * The recording test needs a launch with loopback output, and the recorder's life sets what is
 * recorded. The other test covers a launch without a mixer and a path that cannot be opened.
 */
#include "driver/sound_recorder.h"
#include "support/game_fixture.h"

#include <SDL_audio.h>

namespace inkaroo {
namespace {

struct Heard {
    SDL_AudioSpec format{};
    std::vector<float> samples;
};

Heard load(const std::string& file) {
    Heard heard;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // A file that cannot be read gives an empty result with a zeroed format, so the caller's
    // checks on the format fail.
    if (!SDL_LoadWAV(file.c_str(), &heard.format, &bytes, &size)) return heard;
    const auto* first = reinterpret_cast<const float*>(bytes);
    heard.samples.assign(first, first + size / sizeof(float));
    SDL_FreeWAV(bytes);
    return heard;
}

class Recording : public GameFixture {};

// The slot screen's tune, a frame's share after each frame, whatever the length of a frame in samples.
TEST_F(Recording, HoldsWhatTheMixerPlayedInStepWithTheFrames) {
    constexpr int frames = 100;
    launch(SoundOutput::loopback);
    {
        const SoundRecorder recorder{driver(), folder.path("heard.wav")};
        driver().wait(frames);
    }
    const Heard heard = load(folder.path("heard.wav"));
    EXPECT_EQ(heard.format.format, AUDIO_F32);
    EXPECT_EQ(heard.format.channels, 2);
    EXPECT_EQ(heard.format.freq, 22050);
    // 100 frames come to 73500 samples over two channels. That is 367.5 a channel for each frame,
    // so rounding each frame down would leave the file 100 samples short.
    EXPECT_EQ(heard.samples.size(), 2u * frames * 22050 / 60);
    EXPECT_GT(std::ranges::max(heard.samples), 0.01);
}

TEST_F(Recording, NeedsAMixerAndAFile) {
    launch();
    {
        const SoundRecorder deaf{driver(), folder.path("heard.wav")};
        // The recorder can be made without a mixer; the error comes with the first frame. A file
        // that cannot be opened fails at once, in the constructor.
        EXPECT_THROW(driver().wait(), std::runtime_error);
    }
    launch(SoundOutput::loopback);
    EXPECT_THROW(SoundRecorder(driver(), folder.path("no/such/folder/heard.wav")), std::runtime_error);
}

} // namespace
} // namespace inkaroo
