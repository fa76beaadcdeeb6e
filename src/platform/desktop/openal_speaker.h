#pragma once

#include "platform/desktop/limiter.h"
#include "platform/desktop/music_fader.h"
#include "platform/desktop/speaker.h"

#include <AL/alc.h>
#include <SDL_audio.h>

namespace inkaroo {

struct NoSoundDevice : std::exception {};

class OpenAlSpeaker final : public Speaker {
public:
    // Throws NoSoundDevice when there is nothing to play on.
    OpenAlSpeaker(const AssetFolder& folder, SoundOutput soundOutput);
    ~OpenAlSpeaker() override;

    void reserveChannels(int count) override { reserved = count; }
    Sound load(std::string_view file) override;
    void play(const Sound& sound, const Playback& playback) override;
    void stream(std::string_view file, int channel, double volume) override;
    void stop(int channel) override;
    void stopEffects() override;

    void update() override;
    void setPaused(bool game, bool movieToo) override;
    void startMovie(std::string_view file, bool withSound) override;
    void stopMovie() override;
    std::optional<Ms> moviePosition() const override;
    std::vector<float> listen(Ms length) override;
    Limiter::Work limiterWork() const override;

private:
    // OpenAL mixes without a limiter of its own, and ours takes its mix on the way out.
    void render(float* stereo, int frameCount);
    // Mixes the next stretch of one fade.
    void mixStretch();
    bool openCard();
    void release();
    static void feedCard(void* speaker, Uint8* bytes, int size);

    // OpenAL has one current context, and a process may have two speakers.
    void select() const { alcMakeContextCurrent(context.get()); }
    ALuint sourceOf(int channel) const { return channels.at(static_cast<std::size_t>(channel - 1)); }
    std::optional<int> freeChannel() const;

    SoundOutput output;
    CHandle<ALCdevice, alcCloseDevice> device;
    CHandle<ALCcontext, alcDestroyContext> context;
    std::array<ALuint, 32> channels{};
    int reserved = 0;
    bool gamePaused = false;
    ALuint movieSource = 0;
    std::vector<ALuint> effects;
    std::optional<MusicFader> music;
    std::optional<SoundStream> movie;
    // The stretch being handed out, how much of it has been, and how many have been mixed.
    std::array<float, 2 * fadeFrames> stretch{};
    int stretchGiven = fadeFrames;
    std::atomic<std::int64_t> stretchesMixed = 0;
    Limiter limiter{soundRate};
    // The sound card, which asks for the mix from a thread of its own. Closed first, so that it stops asking.
    SDL_AudioDeviceID card = 0;
};

} // namespace inkaroo
