#pragma once

#include "platform/desktop/media_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <vector>

namespace inkaroo {

inline constexpr int soundRate = 22050;

// Left and right in turn.
using Samples = std::vector<std::int16_t>;

constexpr Ms lengthOf(std::size_t sampleCount) {
    return Ms{static_cast<double>(sampleCount) / 2 * 1000 / soundRate};
}

// The sound of a file, in stereo at the game's rate.
class SoundReader {
public:
    explicit SoundReader(std::string path) : decoder(std::move(path), AVMEDIA_TYPE_AUDIO) {}

    // At least that much, unless the file ends first.
    Samples read(Ms wanted);
    void rewind() { decoder.rewind(); }

private:
    void append(const AVFrame& frame, Samples& samples);

    MediaDecoder decoder;
    CHandle<SwrContext, swr_free> converter;
};

// The whole of a short WAV file.
Samples readEffect(const std::string& path);

} // namespace inkaroo
