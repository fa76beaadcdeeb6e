#include "platform/desktop/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace inkaroo {
namespace {

// About 3 ms: long enough to ease the gain down over a peak without a click.
constexpr std::size_t lookahead = 64;
constexpr double releaseSeconds = 0.15;
constexpr double pressedDb = 1;
// The peaks are found between these two of the recent frames.
constexpr std::size_t middle = Limiter::taps / 2 - 1;

double toGain(double db) {
    return std::pow(10, db / 20);
}

const double ceiling = toGain(Limiter::ceilingDb);
const double pressedGain = toGain(-pressedDb);

// A windowed sinc for each point between two samples, from the recent frames around them.
using Phase = std::array<double, Limiter::taps>;
const std::array<Phase, Limiter::oversampling - 1>& phases() {
    static const auto table = [] {
        std::array<Phase, Limiter::oversampling - 1> made{};
        for (std::size_t phase = 0; phase < made.size(); ++phase) {
            const double shift = static_cast<double>(phase + 1) / Limiter::oversampling;
            for (std::size_t tap = 0; tap < Limiter::taps; ++tap) {
                const double x = static_cast<double>(tap) - static_cast<double>(middle) - shift;
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (Limiter::taps / 2.0 + 0.5));
                made[phase][tap] = x == 0 ? 1 : window * std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            }
        }
        return made;
    }();
    return table;
}

} // namespace

Limiter::Limiter(int rate)
    : delay(lookahead), required(lookahead, 1), released(lookahead, 1),
      releaseStep(1 - std::exp(-1 / (releaseSeconds * rate))) {}

void Limiter::process(std::span<float> stereo) {
    for (std::size_t sample = 0; sample + 1 < stereo.size(); sample += 2) {
        Frame frame{stereo[sample], stereo[sample + 1]};
        const float gain = step(frame);
        stereo[sample] = frame.left * gain;
        stereo[sample + 1] = frame.right * gain;
    }
}

// Takes in a frame and gives back the one that leaves, with its gain.
float Limiter::step(Frame& frame) {
    std::shift_left(recent.begin(), recent.end(), 1);
    recent.back() = frame;
    const double peak = truePeak();
    done.peakIn = std::max(done.peakIn, peak);

    // The gain that this frame needs, held over the look-ahead; let go slowly; and eased in over the look-ahead, so
    // that it is down to what the frame needs when the frame leaves.
    required[at] = std::min(1.0, ceiling / peak);
    const double previous = released[(at + lookahead - 1) % lookahead];
    released[at] = std::min(std::ranges::min(required), previous + (1 - previous) * releaseStep);
    const double gain = std::accumulate(released.begin(), released.end(), 0.0) / lookahead;

    delay[at] = recent[middle];
    at = (at + 1) % lookahead;
    frame = delay[at];

    ++done.frames;
    if (gain < pressedGain) ++done.pressed;
    if (gain < 1) done.deepest = std::max(done.deepest, -20 * std::log10(gain));
    return static_cast<float>(gain);
}

double Limiter::truePeak() const {
    double peak = std::max(std::abs(recent[middle].left), std::abs(recent[middle].right));
    for (const Phase& phase : phases()) {
        double left = 0;
        double right = 0;
        for (std::size_t tap = 0; tap < taps; ++tap) {
            left += phase[tap] * recent[tap].left;
            right += phase[tap] * recent[tap].right;
        }
        peak = std::max({peak, std::abs(left), std::abs(right)});
    }
    return peak;
}

} // namespace inkaroo
