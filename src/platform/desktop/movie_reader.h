#pragma once

#include "platform/desktop/media_decoder.h"
#include "platform/desktop/pixels.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace inkaroo {

// The pictures of a movie. It decodes only as far as it is asked, so a movie that nobody sees costs nothing.
class MovieReader {
public:
    explicit MovieReader(std::string path);

    Ms duration() const { return decoder.duration(); }
    // Time must not run backward.
    const Pixels& frameAt(Ms time);

private:
    void convert(const AVFrame& frame);

    MediaDecoder decoder;
    const AVFrame* upcoming;
    CHandle<SwsContext, sws_freeContext> converter;
    Pixels shown;
};

} // namespace inkaroo
