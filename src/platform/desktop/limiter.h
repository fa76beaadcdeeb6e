#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace inkaroo {

// The mixer's safety net: holds the true peak of the stereo mix under a ceiling when many sounds land at once. It
// finds the peaks between samples by oversampling, as a true-peak meter does, looks ahead so that its gain is down
// before a peak leaves, and lets go slowly, so that what follows does not pump. Below the ceiling it only delays.
class Limiter {
public:
    // What it has done since it began.
    struct Work {
        std::int64_t frames = 0;
        // Frames that it took more than a decibel from.
        std::int64_t pressed = 0;
        // The most it took, in dB.
        double deepest = 0;
        // The true peak of what came in, 1 at full scale.
        double peakIn = 0;

        double pressedShare() const { return frames ? static_cast<double>(pressed) / static_cast<double>(frames) : 0; }
    };

    // In dBTP: below -1, by as much as four times oversampling may miss of a peak.
    static constexpr double ceilingDb = -1.5;
    static constexpr int oversampling = 4;
    static constexpr int taps = 8;

    explicit Limiter(int rate);

    // Left and right in turn.
    void process(std::span<float> stereo);
    const Work& work() const { return done; }

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    float step(Frame& frame);
    double truePeak() const;

    std::array<Frame, taps> recent{};
    // Rings as long as the look-ahead: the frames on their way out, the gain that each needs, and the gains let go.
    std::vector<Frame> delay;
    std::vector<double> required;
    std::vector<double> released;
    std::size_t at = 0;
    double releaseStep;
    Work done;
};

} // namespace inkaroo
