#pragma once

#include "platform/desktop/sound_stream.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace inkaroo {

// How long music takes to rise or fall: long enough that neither a start nor a stop ticks, short enough to be heard as
// at once. OpenAL eases a change of gain over the stretch that it mixes next, so the speaker mixes in stretches of
// this length, and a fade is a single change of gain.
inline constexpr int fadeFrames = soundRate / 100;

// The music on its source: it starts, stops, rests and resumes on a fade. It goes where it is asked one fade at a time,
// so a new track starts once the one before has fallen silent.
class MusicFader {
public:
    // `mixed` counts the stretches that have been mixed.
    MusicFader(ALuint player, const std::atomic<std::int64_t>& mixed) : source(player), stretches(mixed) {}

    void play(std::string path, double volume);
    void stop();
    void setPaused(bool paused);
    // Feeds the stream, and moves on once the fade under way has been mixed.
    void update();

    const ALuint source;

private:
    struct Track {
        std::string path;
        double volume = 1;
        // Each time it is asked for, so that asking again starts it again.
        int take = 0;
        bool operator==(const Track&) const = default;
    };
    // Where the gain stands, or is on its way to.
    enum class Level { silent, rising, audible, falling };

    void advance();
    void setGain(double gain, Level next);
    bool mixedSince(std::int64_t mark) const;

    const std::atomic<std::int64_t>& stretches;
    std::optional<Track> wanted;
    int takes = 0;
    bool resting = false;
    std::optional<Track> playing;
    std::optional<SoundStream> stream;
    Level level = Level::silent;
    // When the gain last changed, in stretches mixed.
    std::int64_t changed = 0;
};

} // namespace inkaroo
