#pragma once

#include <cmath>
#include <filesystem>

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

} // namespace inkaroo
