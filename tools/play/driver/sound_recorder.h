#pragma once

#include "engine/signal.h"
#include "engine/time.h"

#include <fstream>
#include <string>

namespace inkaroo {

class Driver;

// Writes everything that the driver's loopback mixer plays into a WAV file of 32-bit floats, each frame's share after
// that frame, so that the sound keeps step with the frames that were run.
class SoundRecorder {
public:
    // Throws std::runtime_error when the file cannot be written.
    SoundRecorder(Driver& driving, const std::string& wavPath);
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder();

private:
    void record();
    void writeHeader();

    Driver& driver;
    std::string path;
    std::ofstream file;
    FrameNumber frames = 0;
    std::int64_t written = 0;
    Subscription listening;
};

} // namespace inkaroo
