/*
 * Turns a movie's frames into 32-bit pixels, keeping one decoded frame in hand beyond those
 * converted. The time of that frame tells frameAt() whether the picture has to change.
 */
#include "platform/desktop/movie_reader.h"

#include <array>

namespace inkaroo {

MovieReader::MovieReader(std::string path) : decoder(std::move(path), AVMEDIA_TYPE_VIDEO), upcoming(decoder.next()) {
    if (!upcoming) decoder.fail(AVERROR_INVALIDDATA);
    convert(*upcoming);
}

const Pixels& MovieReader::frameAt(Ms time) {
    // With frames at 0, 40 and 80 ms, a call for 50 ms converts the first two and holds the third.
    // Converting comes before next(), which reuses the frame. After the last frame, the last
    // picture stays.
    for (; upcoming && decoder.timeOf(*upcoming) <= time; upcoming = decoder.next()) convert(*upcoming);
    return shown;
}

void MovieReader::convert(const AVFrame& frame) {
    // The call either returns the context it is given or frees it and makes another, so the handle
    // must let go of it first.
    converter.reset(sws_getCachedContext(converter.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                         AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter) decoder.fail(AVERROR_INVALIDDATA);
    shown.width = frame.width;
    shown.height = frame.height;
    // The converter's wide stores may run a little past the last row.
    shown.argb.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) +
                      AV_INPUT_BUFFER_PADDING_SIZE);
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(shown.argb.data())};
    const std::array<int, 4> strides{frame.width * static_cast<int>(sizeof(std::uint32_t))};
    sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
}

} // namespace inkaroo
