/*
 * Plays effects, music and a movie's sound through an OpenAL loopback device, which mixes only
 * when asked. Either the sound card's callback or listen() asks, through render(), which takes the
 * mix in stretches of one fade and passes it through the limiter. With a card, that runs on SDL's
 * audio thread while the other methods steer the sources; the count of mixed stretches tells the
 * music fader when a change of gain has been heard.
 */
#include "platform/desktop/openal_speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace inkaroo {
namespace {

// A card's share of the mix at a time: about 23 ms.
constexpr Uint16 cardFrames = 512;

// Both outputs are mixed in floats, so that nothing clips before the limiter.
ALCcontext* openContext(ALCdevice* device) {
    // Pairs of a setting and its value, and a zero.
    const auto wishes =
        std::to_array<ALCint>({ALC_FREQUENCY, soundRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                               ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0});
    // A missing device gives a null context too, so the constructor has one check for both
    // failures.
    return device ? alcCreateContext(device, wishes.data()) : nullptr;
}

// Touches only sources that are playing or paused: alSourcePlay() on a stopped one would start it
// from the beginning.
void setSourcePaused(ALuint source, bool paused) {
    const ALint state = sourceValue(source, AL_SOURCE_STATE);
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

} // namespace

OpenAlSpeaker::OpenAlSpeaker(const AssetFolder& folder, SoundOutput soundOutput)
    : Speaker(folder), output(soundOutput), device(alcLoopbackOpenDeviceSOFT(nullptr)),
      context(openContext(device.get())) {
    if (!context) throw NoSoundDevice{};
    select();
    alGenSources(static_cast<ALsizei>(channels.size()), channels.data());
    alGenSources(1, &movieSource);
    if (output == SoundOutput::card && !openCard()) {
        // The destructor does not run when a constructor throws, so the sources are given back by
        // hand.
        release();
        throw NoSoundDevice{};
    }
}

OpenAlSpeaker::~OpenAlSpeaker() {
    if (card) {
        // Closing the card comes first: once it returns, the callback can no longer be rendering
        // from what release() takes apart.
        SDL_CloseAudioDevice(card);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    release();
}

void OpenAlSpeaker::release() {
    select();
    // The order matters: the streams go while their sources still exist, and the sources go before
    // the effects' buffers, since OpenAL refuses to delete a buffer that a source still holds.
    music.reset();
    movie.reset();
    alDeleteSources(static_cast<ALsizei>(channels.size()), channels.data());
    alDeleteSources(1, &movieSource);
    alDeleteBuffers(static_cast<ALsizei>(effects.size()), effects.data());
    // A context cannot be destroyed while it is current.
    alcMakeContextCurrent(nullptr);
}

Sound OpenAlSpeaker::load(std::string_view file) {
    select();
    // Read before a slot is added, so that a file that throws leaves no empty entry in the list of
    // buffers. The buffer's name serves as the sound's id, which play() hands back to OpenAL.
    const Samples samples = readEffect(assets.path(file));
    ALuint& buffer = effects.emplace_back();
    alGenBuffers(1, &buffer);
    fillBuffer(buffer, samples);
    return {.id = static_cast<int>(buffer), .length = lengthOf(samples.size())};
}

void OpenAlSpeaker::play(const Sound& sound, const Playback& playback) {
    select();
    const auto channel = playback.channel ? playback.channel : freeChannel();
    // With every channel busy the sound is dropped; a channel that the caller names is taken over
    // instead.
    if (!channel) return;
    stop(*channel);
    const ALuint source = sourceOf(*channel);
    alSourcei(source, AL_BUFFER, sound.id);
    alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_PITCH, static_cast<ALfloat>(playback.pitch));
    alSourcePlay(source);
}

void OpenAlSpeaker::stream(std::string_view file, int channel, double volume) {
    select();
    // A fader belongs to one source for life. On the same channel it is kept, so that the old
    // track can fade out before the new one; another channel gets a new fader.
    if (!music || music->source != sourceOf(channel)) music.emplace(sourceOf(channel), stretchesMixed);
    // Told before play(), so that a track asked for during a pause waits in silence until the game
    // resumes.
    music->setPaused(gamePaused);
    music->play(assets.path(file), volume);
}

void OpenAlSpeaker::stop(int channel) {
    select();
    // Music fades out over later updates, while an effect is cut off here.
    if (music && music->source == sourceOf(channel)) return music->stop();
    resetSource(sourceOf(channel));
}

void OpenAlSpeaker::stopEffects() {
    select();
    for (const ALuint source : channels)
        if (!music || source != music->source) resetSource(source);
}

void OpenAlSpeaker::update() {
    select();
    if (music) music->update();
    if (movie) movie->update();
}

void OpenAlSpeaker::setPaused(bool game, bool movieToo) {
    select();
    gamePaused = game;
    for (const ALuint source : channels)
        if (!music || source != music->source) setSourcePaused(source, game);
    if (music) music->setPaused(game);
    setSourcePaused(movieSource, movieToo);
}

void OpenAlSpeaker::startMovie(std::string_view file, bool withSound) {
    select();
    // Without sound the track still runs, at a gain of 0, so that its position can go on guiding
    // the pictures.
    movie.emplace(movieSource, assets.path(file), false, withSound ? 1 : 0);
}

void OpenAlSpeaker::stopMovie() {
    select();
    movie.reset();
}

std::optional<Ms> OpenAlSpeaker::moviePosition() const {
    select();
    // In loopback the sound moves only as listen() is called, so its position is no clock; the
    // movie player then counts its own steps.
    return movie && output == SoundOutput::card ? movie->position() : std::nullopt;
}

std::vector<float> OpenAlSpeaker::listen(Ms length) {
    // With a card, the callback is the one to render, and a second caller would take frames away
    // from it.
    if (output != SoundOutput::loopback) return {};
    const auto count = static_cast<int>(std::lround(length / 1s * soundRate));
    std::vector<float> mix(2 * static_cast<std::size_t>(count));
    render(mix.data(), count);
    return mix;
}

Limiter::Work OpenAlSpeaker::limiterWork() const {
    // The callback updates these figures on its own thread, so it is held off while they are
    // copied.
    if (card) SDL_LockAudioDevice(card);
    const Limiter::Work work = limiter.work();
    if (card) SDL_UnlockAudioDevice(card);
    return work;
}

bool OpenAlSpeaker::openCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec wanted{.freq = soundRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = cardFrames,
                               .callback = feedCard,
                               .userdata = this};
    // Allowing no changes makes SDL convert for the card where needed, so the callback can count
    // on stereo floats at this rate.
    card = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!card) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callback gets its turn at the mix from here on.
    SDL_PauseAudioDevice(card, 0);
    return true;
}

void OpenAlSpeaker::render(float* stereo, int frameCount) {
    // What a request leaves of a stretch serves the next one. Were a stretch 200 frames, a request
    // for 512 would take 200, 200 and 112, and leave 88.
    for (int given = 0; given < frameCount;) {
        if (stretchGiven == fadeFrames) mixStretch();
        const int count = std::min(frameCount - given, fadeFrames - stretchGiven);
        std::copy_n(stretch.begin() + 2 * stretchGiven, 2 * count, stereo + 2 * given);
        stretchGiven += count;
        given += count;
    }
    limiter.process({stereo, 2 * static_cast<std::size_t>(frameCount)});
}

// OpenAL eases a change of gain over all that one call mixes, so every call mixes the length of one fade.
void OpenAlSpeaker::mixStretch() {
    alcRenderSamplesSOFT(device.get(), stretch.data(), fadeFrames);
    stretchGiven = 0;
    // Counted only after the mixing, since the fader takes the count as proof that a stretch is
    // done.
    ++stretchesMixed;
}

void OpenAlSpeaker::feedCard(void* speaker, Uint8* bytes, int size) {
    // The size is in bytes, and a frame is two floats: 4096 bytes are 512 frames.
    static_cast<OpenAlSpeaker*>(speaker)->render(reinterpret_cast<float*>(bytes),
                                                 size / static_cast<int>(2 * sizeof(float)));
}

std::optional<int> OpenAlSpeaker::freeChannel() const {
    // Channels count from 1, and the reserved ones are passed over. A paused source is still
    // taken, because its sound is due to resume.
    for (int channel = reserved + 1; channel <= std::ssize(channels); ++channel) {
        const ALint state = sourceValue(sourceOf(channel), AL_SOURCE_STATE);
        if (state != AL_PLAYING && state != AL_PAUSED) return channel;
    }
    return std::nullopt;
}

} // namespace inkaroo
