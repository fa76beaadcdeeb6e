#include "movie_baker/encoder.h"

#include <fmt/format.h>

#include <sstream>

namespace inkaroo::movie {
namespace {

constexpr int effectRate = 22050;
constexpr int movieRate = 44100;
// The score carries a movie, so it is louder here than behind a level.
constexpr double scoreGain = 1.6;
constexpr double peakCeiling = 0.7;
constexpr double fadeSeconds = 0.35;

// The thread count is fixed because x264's output depends on it.
constexpr const char* outputFormat = "-map 0:v -map [mix] -sws_flags bicubic+accurate_rnd+bitexact -pix_fmt yuv420p "
                                     "-colorspace smpte170m -c:v libx264 -preset veryfast -crf 20 -threads 2 "
                                     "-c:a aac -b:a 128k -bitexact -movflags +faststart";

std::vector<std::string> commandFor(const Script& script, Sources& sources, const std::filesystem::path& score,
                                    const std::filesystem::path& file) {
    std::vector<std::string> command;
    const auto addWords = [&](const std::string& text) {
        std::istringstream words(text);
        for (std::string word; words >> word;) command.push_back(word);
    };
    addWords(fmt::format("ffmpeg -v error -y -f rawvideo -pix_fmt rgb32 -s {}x{} -r {} -i -", frameSize.x, frameSize.y,
                         frameRate));
    command.insert(command.end(), {"-i", score});

    std::string graph =
        fmt::format("[1]aresample={},volume={},apad=whole_dur={}[s1];", movieRate, scoreGain, script.seconds());
    std::string voices = "[s1]";
    int input = 1;
    for (const Shot& shot : script.shots) {
        for (const Cue& cue : shot.sounds) {
            command.insert(command.end(), {"-i", sources.effect(cue.name)});
            graph +=
                fmt::format("[{0}]asetrate={1:.0f},aresample={2},pan=stereo|c0=c0|c1=c0,adelay={3:.0f}:all=1[s{0}];",
                            ++input, effectRate * cue.pitch, movieRate, (shot.start + cue.time) * 1000);
            voices += fmt::format("[s{}]", input);
        }
    }
    graph += fmt::format("{}amix={}:normalize=0,alimiter=limit={}:level=0,atrim=0:{},afade=out:st={}:d={}[mix]", voices,
                         input, peakCeiling, script.seconds(), script.seconds() - fadeSeconds, fadeSeconds);
    command.insert(command.end(), {"-filter_complex", graph});
    addWords(outputFormat);
    command.push_back(file);
    return command;
}

} // namespace

Encoder::Encoder(const Script& script, Sources& sources, const std::filesystem::path& score,
                 const std::filesystem::path& file) {
    const std::vector<std::string> command = commandFor(script, sources, score, file);
    std::vector<const char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(word.c_str());
    arguments.push_back(nullptr);
    GError* error = nullptr;
    process.reset(g_subprocess_newv(arguments.data(), G_SUBPROCESS_FLAGS_STDIN_PIPE, &error));
    art::throwOn(error, "ffmpeg");
}

Encoder::~Encoder() {
    g_subprocess_force_exit(process.get());
    g_subprocess_wait(process.get(), nullptr, nullptr);
}

void Encoder::add(const art::Canvas& frame) {
    if (const cairo_status_t status = cairo_status(frame.context()))
        throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_t* surface = frame.surface();
    cairo_surface_flush(surface);
    const gsize size =
        static_cast<gsize>(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
    GError* error = nullptr;
    g_output_stream_write_all(g_subprocess_get_stdin_pipe(process.get()), cairo_image_surface_get_data(surface), size,
                              nullptr, nullptr, &error);
    art::throwOn(error, "ffmpeg");
}

void Encoder::finish() {
    GError* error = nullptr;
    if (g_output_stream_close(g_subprocess_get_stdin_pipe(process.get()), nullptr, &error))
        g_subprocess_wait_check(process.get(), nullptr, &error);
    art::throwOn(error, "ffmpeg");
}

} // namespace inkaroo::movie
