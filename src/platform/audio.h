#pragma once

#include "engine/time.h"

#include <optional>
#include <string_view>

namespace inkaroo {

// An effect that has been loaded into memory.
struct Sound {
    int id = 0;
    Ms length{};
};

struct Playback {
    // Numbered from 1. Without one the sound takes any free channel, and is dropped when there is none.
    std::optional<int> channel;
    bool loop = false;
    double pitch = 1;
};

// A missing or damaged file throws.
class Audio {
public:
    virtual ~Audio() = default;

    // Keeps channels 1 to `count` for the sounds that name them.
    virtual void reserveChannels(int count) = 0;
    virtual Sound load(std::string_view file) = 0;
    // Replaces what plays on its channel.
    virtual void play(const Sound& sound, const Playback& playback) = 0;
    // Loops a track from its file, without end. There is one stream at a time.
    virtual void stream(std::string_view file, int channel, double volume) = 0;
    virtual void stop(int channel) = 0;
    // Stops all that `play` started, at once.
    virtual void stopEffects() = 0;
};

} // namespace inkaroo
