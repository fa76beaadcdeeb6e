/*
 * Turns sound files into 16-bit stereo samples at one rate, in two ways. SoundReader decodes with
 * FFmpeg frame by frame, so a long file can be read in pieces, and keeps one converter from the
 * first frame on. readEffect loads a whole WAV through SDL and converts it in one go.
 */
#include "platform/desktop/sound_reader.h"

#include "platform/desktop/folders.h"

#include <SDL_audio.h>
#include <SDL_hints.h>

namespace inkaroo {

// Whole frames are appended, so the result may run over: with 1024 sample pairs a frame, 250 ms
// takes 6 frames, about 279 ms. An empty result means that the file has ended.
Samples SoundReader::read(Ms wanted) {
    Samples samples;
    while (lengthOf(samples.size()) < wanted) {
        const AVFrame* frame = decoder.next();
        if (!frame) break;
        append(*frame, samples);
    }
    return samples;
}

void SoundReader::append(const AVFrame& frame, Samples& samples) {
    if (!converter) {
        AVChannelLayout source;
        AVChannelLayout stereo;
        av_channel_layout_default(&source, frame.ch_layout.nb_channels);
        av_channel_layout_default(&stereo, 2);
        SwrContext* made = nullptr;
        decoder.check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, soundRate, &source,
                                          static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
        // Owned before swr_init, so that it is freed even if that fails.
        converter.reset(made);
        decoder.check(swr_init(made));
    }

    const std::size_t start = samples.size();
    // An upper bound for each channel, hence the doubling; the vector is cut to what was written
    // afterwards.
    const int room = decoder.check(swr_get_out_samples(converter.get(), frame.nb_samples));
    samples.resize(start + 2 * static_cast<std::size_t>(room));
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
    const int written = decoder.check(swr_convert(
        converter.get(), &out, room, const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples));
    samples.resize(start + 2 * static_cast<std::size_t>(written));
}

// SDL opens a hundred small files in a fraction of the time that FFmpeg takes.
Samples readEffect(const std::string& path) {
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw damagedAsset(path, SDL_GetError());
    const CHandle<Uint8, SDL_FreeWAV> loaded{bytes};

    const CHandle<SDL_AudioStream, SDL_FreeAudioStream> converter{
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 2, soundRate)};
    if (!converter) throw damagedAsset(path, SDL_GetError());
    if (SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(size)) != 0)
        throw damagedAsset(path, SDL_GetError());
    // Without the flush the stream may hold back the last samples while it waits for more input.
    SDL_AudioStreamFlush(converter.get());
    const int converted = SDL_AudioStreamAvailable(converter.get());
    // The stream counts in bytes: 88200 make 44100 samples, which is one second.
    Samples samples(static_cast<std::size_t>(converted) / sizeof(Samples::value_type));
    SDL_AudioStreamGet(converter.get(), samples.data(), converted);
    return samples;
}

} // namespace inkaroo
