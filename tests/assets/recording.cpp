/*
 * Turns baked WAV files into samples that tests can measure, and works out length, peak and level
 * from them. loadRecordings walks a source folder and has loadBaked pair each source's text with
 * the WAV of the same stem. The loudness queries share levels, which cuts the samples into equal
 * stretches, and then take the largest or smallest of its results.
 */
#include "recording.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>

namespace inkaroo {
namespace {

Recording loadBaked(const std::filesystem::path& source) {
    Recording recording{.name = source.stem()};
    std::ifstream text(source);
    // No text file should hold a null character, so with it as the delimiter getline reads the
    // whole source, line breaks included.
    std::getline(text, recording.source, '\0');

    const std::string file = INKAROO_ASSETS "/" + recording.name + ".wav";
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw std::runtime_error(file + " is not baked");
    // SDL owns the buffer's memory, so this frees it on the throw below as well as after the
    // samples are copied out.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16) throw std::runtime_error(file + " is not 16-bit PCM");

    recording.rate = format.freq;
    recording.channels = format.channels;
    const std::span pcm(reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t));
    recording.samples.assign(pcm.begin(), pcm.end());
    // Dividing by 32768 takes -32768 to exactly -1 and 32767 to just under 1.
    for (double& sample : recording.samples) sample /= 32768;
    return recording;
}

std::vector<double> levels(const Recording& recording, double stretch) {
    const std::size_t total = recording.samples.size();
    // A stretch longer than the sound shrinks to the whole of it, so a short sound still gives one
    // level. Two seconds of stereo at 22050 make 88200 samples.
    const auto count = std::min(total, static_cast<std::size_t>(stretch * recording.rate * recording.channels));
    std::vector<double> found;
    for (std::size_t start = 0; start + count <= total; start += count) {
        const double* first = &recording.samples[start];
        // Ten times the logarithm of the mean square equals twenty times that of the RMS. A steady
        // 0.5 has a mean square of 0.25 and gives about -6 dB; pure silence gives minus infinity.
        found.push_back(10 * std::log10(std::inner_product(first, first + count, first, 0.0) / count));
    }
    return found;
}

} // namespace

double Recording::seconds() const {
    return static_cast<double>(samples.size()) / channels / rate;
}

double Recording::peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double Recording::loudest(double stretch) const {
    return std::ranges::max(levels(*this, stretch));
}

double Recording::quietest(double stretch) const {
    return std::ranges::min(levels(*this, stretch));
}

std::vector<Recording> loadRecordings(const std::string& folder) {
    std::vector<Recording> recordings;
    for (const auto& entry : std::filesystem::directory_iterator(INKAROO_ASSET_SOURCES "/" + folder))
        recordings.push_back(loadBaked(entry.path()));
    if (recordings.empty()) throw std::runtime_error(folder + " holds no sources");
    return recordings;
}

} // namespace inkaroo
