/*
 * Reads one stream of a file through FFmpeg. next() asks the decoder for a frame and, whenever it
 * wants more input, has feed() send the next packet of that stream, until the decoder has been
 * drained. FFmpeg's error codes go through check(), which throws them with the file's path and
 * FFmpeg's own wording.
 */
#include "platform/desktop/media_decoder.h"

#include "platform/desktop/folders.h"

#include <array>

namespace inkaroo {

MediaDecoder::MediaDecoder(std::string file, AVMediaType type) : path(std::move(file)) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* opened = nullptr;
    // The prefix keeps a colon in the path from being read as a protocol. A failed open leaves
    // nothing to free, so the handle takes over only afterwards.
    check(avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, nullptr));
    format.reset(opened);

    const AVCodec* decoder = nullptr;
    stream = format->streams[check(av_find_best_stream(opened, type, -1, -1, &decoder, 0))];
    codec.reset(avcodec_alloc_context3(decoder));
    check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    check(avcodec_open2(codec.get(), decoder, nullptr));
}

const AVFrame* MediaDecoder::next() {
    for (;;) {
        const int result = avcodec_receive_frame(codec.get(), frame.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            check(result);
            return frame.get();
        }
        feed();
    }
}

void MediaDecoder::rewind() {
    check(av_seek_frame(format.get(), stream->index, 0, AVSEEK_FLAG_BACKWARD));
    // A drained decoder takes no more packets until it is flushed, and frames from before the seek
    // could still come out.
    avcodec_flush_buffers(codec.get());
}

Ms MediaDecoder::duration() const {
    // The stream counts in ticks of its time base: 180000 ticks of 1/90000 s make 2 s.
    return std::chrono::duration<double>{static_cast<double>(stream->duration) * av_q2d(stream->time_base)};
}

Ms MediaDecoder::timeOf(const AVFrame& decoded) const {
    return std::chrono::duration<double>{static_cast<double>(decoded.best_effort_timestamp) *
                                         av_q2d(stream->time_base)};
}

int MediaDecoder::check(int result) const {
    if (result < 0) fail(result);
    return result;
}

void MediaDecoder::fail(int error) const {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(error, reason.data(), reason.size());
    throw damagedAsset(path, reason.data());
}

void MediaDecoder::feed() {
    int result = 0;
    do {
        // av_read_frame() overwrites the packet without freeing what it held.
        av_packet_unref(packet.get());
        result = av_read_frame(format.get(), packet.get());
    } while (result >= 0 && packet->stream_index != stream->index);

    // The empty packet at the end draws out the frames that the decoder still holds.
    const bool atEnd = result == AVERROR_EOF;
    if (!atEnd) check(result);
    check(avcodec_send_packet(codec.get(), atEnd ? nullptr : packet.get()));
}

} // namespace inkaroo
