#pragma once

#include <string>
#include <vector>

namespace inkaroo {

// A baked sound file, with samples from -1 to 1 and its channels interleaved.
struct Recording {
    std::string name;
    std::string source; // The text of its recipe or score.
    int rate = 0;
    int channels = 0;
    std::vector<double> samples;

    double seconds() const;
    double peak() const;
    // The RMS level in dBFS of the loudest stretch of that many seconds, and of the quietest.
    double loudest(double stretch) const;
    double quietest(double stretch) const;
};

// One recording for each source in that folder of assets/. Throws if one is not baked as 16-bit PCM.
std::vector<Recording> loadRecordings(const std::string& folder);

} // namespace inkaroo
