#pragma once

#include "platform/desktop/sound_reader.h"

#include <AL/al.h>

#include <array>
#include <deque>
#include <optional>

namespace inkaroo {

// Plays a file through an OpenAL source, a piece at a time.
class SoundStream {
public:
    SoundStream(ALuint player, std::string path, bool looping, double gain = 1);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    // Replaces the pieces that have been played.
    void update();
    // How much has been heard; none once it has ended.
    std::optional<Ms> position() const;

    const ALuint source;

private:
    void enqueue(ALuint buffer);

    SoundReader reader;
    bool loop;
    std::array<ALuint, 4> buffers{};
    std::deque<Ms> queued;
    Ms played{};
};

ALint sourceValue(ALuint source, ALenum property);
void fillBuffer(ALuint buffer, const Samples& samples);
// Stops the source and takes its buffers and settings off.
void resetSource(ALuint source);

} // namespace inkaroo
