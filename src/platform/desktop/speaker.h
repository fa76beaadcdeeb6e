#pragma once

#include "platform/audio.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/limiter.h"

#include <memory>

namespace inkaroo {

enum class SoundOutput {
    // The sound card, if there is one.
    card,
    // Mixed only when somebody calls `listen`.
    loopback,
    // Never mixed at all.
    none,
};

// The game's audio, with what the rest of the desktop needs of it. By itself it only checks and measures the files.
class Speaker : public Audio {
public:
    static std::unique_ptr<Speaker> open(const AssetFolder& assets, SoundOutput output);
    explicit Speaker(const AssetFolder& folder) : assets(folder) {}

    void reserveChannels(int /*count*/) override {}
    Sound load(std::string_view file) override;
    void play(const Sound& /*sound*/, const Playback& /*playback*/) override {}
    void stream(std::string_view file, int channel, double volume) override;
    void stop(int /*channel*/) override {}
    void stopEffects() override {}

    // Keeps the streams fed.
    virtual void update() {}
    virtual void setPaused(bool /*game*/, bool /*movie*/) {}

    virtual void startMovie(std::string_view /*file*/, bool /*withSound*/) {}
    virtual void stopMovie() {}
    // How much of the movie a sound card has played.
    virtual std::optional<Ms> moviePosition() const { return std::nullopt; }

    // Mixes the next stretch of a loopback output: left and right in turn, 1 at full scale.
    virtual std::vector<float> listen(Ms /*length*/) { return {}; }
    // What the mixer's limiter has done so far.
    virtual Limiter::Work limiterWork() const { return {}; }

protected:
    const AssetFolder& assets;
};

} // namespace inkaroo
