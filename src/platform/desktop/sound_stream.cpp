/*
 * Plays a file by sending a few buffers round: each is filled from the reader, queued on the
 * source, and refilled by update() once played. `queued` mirrors the lengths of the buffers on the
 * source, oldest first, and `played` sums those taken off.
 */
#include "platform/desktop/sound_stream.h"

namespace inkaroo {
namespace {

// Four of these hold about a second, so update() must come more often than that or the source runs
// dry.
constexpr Ms pieceLength = 250ms;

} // namespace

SoundStream::SoundStream(ALuint player, std::string path, bool looping, double gain)
    : source(player), reader(std::move(path)), loop(looping) {
    // Must come before the gain is set, since it puts the gain back to 1.
    resetSource(source);
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(gain));
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    for (const ALuint buffer : buffers) enqueue(buffer);
    alSourcePlay(source);
}

SoundStream::~SoundStream() {
    // OpenAL does not delete buffers that are still attached to a source.
    resetSource(source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void SoundStream::update() {
    // Read first: a source that stops after this is seen to by the next update.
    const bool ranDry = sourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint spent = sourceValue(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        played += queued.front();
        queued.pop_front();
        enqueue(buffer);
    }
    if (ranDry && !queued.empty()) alSourcePlay(source);
}

std::optional<Ms> SoundStream::position() const {
    if (sourceValue(source, AL_SOURCE_STATE) != AL_PLAYING) return std::nullopt;
    // The offset counts from the oldest buffer still queued, in sample pairs: 500 ms played and an
    // offset of 2205 make 600 ms.
    return played + lengthOf(2 * static_cast<std::size_t>(sourceValue(source, AL_SAMPLE_OFFSET)));
}

void SoundStream::enqueue(ALuint buffer) {
    Samples piece = reader.read(pieceLength);
    if (piece.empty() && loop) {
        // Tried once only, so a file without sound cannot loop here for ever.
        reader.rewind();
        piece = reader.read(pieceLength);
    }
    if (piece.empty()) return;
    fillBuffer(buffer, piece);
    alSourceQueueBuffers(source, 1, &buffer);
    queued.push_back(lengthOf(piece.size()));
}

ALint sourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void fillBuffer(ALuint buffer, const Samples& samples) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                 soundRate);
}

void resetSource(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcef(source, AL_PITCH, 1);
    alSourcef(source, AL_GAIN, 1);
}

} // namespace inkaroo
