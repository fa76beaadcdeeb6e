/*
 * Records the game's sound in step with its frames. The constructor writes a provisional header
 * and subscribes to the driver's `stepped` signal; each frame then pulls its share of the mix and
 * appends it. The destructor returns to the start and writes the header again, now that the length
 * is known. The driver must therefore outlive the recorder.
 */
#include "driver/sound_recorder.h"

#include "driver/driver.h"
#include "platform/desktop/sound_reader.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace inkaroo {
namespace {

constexpr int channelCount = 2;
constexpr int bytesPerSample = sizeof(float);
constexpr std::uint16_t ieeeFloat = 3;
// A format other than integers has a size for its extension, none here, and says how long it is in a fact chunk.
constexpr std::uint32_t formatSize = 18;
// The RIFF header, the format chunk's head and body, the fact chunk and the data chunk's head: 58
// bytes.
constexpr std::uint32_t headerSize = 12 + 8 + formatSize + 12 + 8;

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

// What the mixer owes by the end of that frame, counted from the first.
std::int64_t soundBy(FrameNumber frames) {
    // Rounds down the running total, not each frame's share, so the error never adds up. At 100
    // samples and 30 frames a second the totals would be 3, 6 and 10, making shares of 3, 3 and 4.
    return frames * soundRate / framesPerSecond;
}

template <class Number>
void put(std::ofstream& file, Number value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

SoundRecorder::SoundRecorder(Driver& driving, const std::string& wavPath)
    : driver(driving), path(wavPath), file(wavPath, std::ios::binary) {
    writeHeader();
    if (!file) throw std::runtime_error("cannot write " + path);
    listening = driver.stepped.connect([this] { record(); });
}

SoundRecorder::~SoundRecorder() {
    file.seekp(0);
    writeHeader();
}

void SoundRecorder::record() {
    ++frames;
    const std::int64_t due = soundBy(frames) - written;
    const auto mix = driver.device().speaker().listen(Ms{static_cast<double>(due) * 1000 / soundRate});
    // A sample for each channel is expected; any other length would put the file out of step with
    // the frames.
    if (std::ssize(mix) != due * channelCount) throw std::runtime_error("there is no mixer to record");
    file.write(reinterpret_cast<const char*>(mix.data()), static_cast<std::streamsize>(mix.size() * bytesPerSample));
    if (!file) throw std::runtime_error("cannot write " + path);
    written += due;
}

void SoundRecorder::writeHeader() {
    const auto dataSize = static_cast<std::uint32_t>(written * channelCount * bytesPerSample);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, the tag and this field, so an empty
    // recording has 50 here.
    put(file, static_cast<std::uint32_t>(headerSize - 8 + dataSize));
    file.write("WAVEfmt ", 8);
    put(file, formatSize);
    put(file, ieeeFloat);
    put(file, static_cast<std::uint16_t>(channelCount));
    put(file, static_cast<std::uint32_t>(soundRate));
    put(file, static_cast<std::uint32_t>(soundRate * channelCount * bytesPerSample));
    put(file, static_cast<std::uint16_t>(channelCount * bytesPerSample));
    put(file, static_cast<std::uint16_t>(8 * bytesPerSample));
    put(file, std::uint16_t{0});
    file.write("fact", 4);
    put(file, std::uint32_t{4});
    // The fact chunk counts samples per channel, while the data size counts the bytes of both
    // channels.
    put(file, static_cast<std::uint32_t>(written));
    file.write("data", 4);
    put(file, dataSize);
}

} // namespace inkaroo
