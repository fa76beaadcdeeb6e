#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

namespace inkaroo {

// As EBU R128 measures a sound with ffmpeg, in LUFS and dBTP.
struct Loudness {
    double integrated = NAN;
    // Over 400 ms: what a short effect is heard by.
    double loudestMoment = NAN;
    double truePeak = NAN;
};

// The first sound of a file. A mono one is measured as the game plays it, at full level in both channels. Throws
// std::runtime_error when ffmpeg measures nothing.
Loudness measureLoudness(const std::filesystem::path& file);

// The short-term loudness of a stereo file in LUFS (over 3 s, as EBU R128 has it), every tenth of a second: the first
// ends at 0.1 s. Silence reads as -inf.
std::vector<double> shortTermLoudness(const std::filesystem::path& file);
inline constexpr double shortTermStep = 0.1;

} // namespace inkaroo
