#pragma once

#include "engine/time.h"
#include "platform/desktop/c_handle.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

namespace inkaroo {

// Decodes the sound or the pictures of a file, frame by frame. Throws when the file is damaged.
class MediaDecoder {
public:
    MediaDecoder(std::string file, AVMediaType type);

    // Good until the next call; none after the last.
    const AVFrame* next();
    void rewind();

    Ms duration() const;
    Ms timeOf(const AVFrame& decoded) const;
    // Throws for one of FFmpeg's error codes, and passes any other result on.
    int check(int result) const;
    [[noreturn]] void fail(int error) const;

private:
    void feed();

    std::string path;
    CHandle<AVFormatContext, avformat_close_input> format;
    CHandle<AVCodecContext, avcodec_free_context> codec;
    CHandle<AVPacket, av_packet_free> packet{av_packet_alloc()};
    CHandle<AVFrame, av_frame_free> frame{av_frame_alloc()};
    const AVStream* stream = nullptr;
};

} // namespace inkaroo
