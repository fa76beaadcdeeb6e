#include "movie_baker/encoder.h"

#include <fmt/format.h>

#include <regex>
#include <sstream>

namespace inkaroo::movie {
namespace {

constexpr int effectRate = 22050;
constexpr int movieRate = 44100;
// The score carries a movie, so it is louder here against the effects than behind a level.
constexpr double scoreGain = 1.4;
// As loud as the game's music, in LUFS.
constexpr double movieLoudness = -20;
// The limiter's, with room for what the AAC encoder adds to a peak.
constexpr double peakCeiling = 0.7;
constexpr double fadeSeconds = 0.35;
// The limiter takes a little of the loudness, so the level is found in turns.
constexpr int levellingTurns = 2;

// The thread count is fixed because x264's output depends on it.
constexpr const char* outputFormat = "-map 0:v -map [mix] -sws_flags bicubic+accurate_rnd+bitexact -pix_fmt yuv420p "
                                     "-colorspace smpte170m -c:v libx264 -preset veryfast -crf 20 -threads 2 "
                                     "-c:a aac -b:a 128k -bitexact -movflags +faststart";

GSubprocess* spawn(const std::vector<std::string>& command, GSubprocessFlags flags) {
    std::vector<const char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(word.c_str());
    arguments.push_back(nullptr);
    GError* error = nullptr;
    GSubprocess* process = g_subprocess_newv(arguments.data(), flags, &error);
    art::throwOn(error, "ffmpeg");
    return process;
}

// Runs a command to its end, and answers what it wrote to the standard error.
std::string reportOf(const std::vector<std::string>& command) {
    const art::Owned<GSubprocess> process(spawn(command, G_SUBPROCESS_FLAGS_STDERR_PIPE));
    char* report = nullptr;
    GError* error = nullptr;
    if (g_subprocess_communicate_utf8(process.get(), nullptr, nullptr, nullptr, &report, &error))
        g_subprocess_wait_check(process.get(), nullptr, &error);
    const std::unique_ptr<char, decltype(&g_free)> owner(report, g_free);
    art::throwOn(error, "ffmpeg");
    return report ? report : "";
}

void addWords(std::vector<std::string>& command, const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) command.push_back(word);
}

// Inputs for the score and every effect that the script cues, in that order.
std::vector<std::string> soundInputs(const Script& script, Sources& sources, const std::filesystem::path& score) {
    std::vector<std::string> inputs{"-i", score};
    for (const Shot& shot : script.shots)
        for (const Cue& cue : shot.sounds) inputs.insert(inputs.end(), {"-i", sources.effect(cue.name)});
    return inputs;
}

// Mixes the effects over the score, whose input comes first of them, into [mix], with the level raised by that gain.
std::string mixGraph(const Script& script, int first, double gainDb) {
    std::string graph =
        fmt::format("[{}]aresample={},volume={},apad=whole_dur={}[s0];", first, movieRate, scoreGain, script.seconds());
    std::string voices = "[s0]";
    int input = 0;
    for (const Shot& shot : script.shots) {
        for (const Cue& cue : shot.sounds) {
            graph +=
                fmt::format("[{0}]asetrate={1:.0f},aresample={2},pan=stereo|c0=c0|c1=c0,adelay={3:.0f}:all=1[s{4}];",
                            first + ++input, effectRate * cue.pitch, movieRate, (shot.start + cue.time) * 1000, input);
            voices += fmt::format("[s{}]", input);
        }
    }
    graph += fmt::format("{}amix={}:normalize=0,volume={:.3f}dB,alimiter=limit={}:level=0,atrim=0:{},"
                         "afade=out:st={}:d={}[mix]",
                         voices, input + 1, gainDb, peakCeiling, script.seconds(), script.seconds() - fadeSeconds,
                         fadeSeconds);
    return graph;
}

// The integrated loudness of the mix at that gain, as EBU R128 measures it.
double loudnessOf(const Script& script, const std::vector<std::string>& inputs, double gainDb) {
    std::vector<std::string> command{"ffmpeg", "-hide_banner", "-nostats"};
    command.insert(command.end(), inputs.begin(), inputs.end());
    command.push_back("-filter_complex");
    command.push_back(mixGraph(script, 0, gainDb) + ";[mix]loudnorm=print_format=json[measured]");
    addWords(command, "-map [measured] -f null -");
    const std::string report = reportOf(command);
    std::smatch found;
    if (!std::regex_search(report, found, std::regex(R"re("input_i" : "(-?[0-9.]+)")re")))
        throw std::runtime_error("ffmpeg measured no loudness: " + report);
    return std::stod(found[1]);
}

// The gain that brings the finished mix to the movie's loudness.
double levelling(const Script& script, const std::vector<std::string>& inputs) {
    double gainDb = 0;
    for (int turn = 0; turn < levellingTurns; ++turn) gainDb += movieLoudness - loudnessOf(script, inputs, gainDb);
    return gainDb;
}

std::vector<std::string> commandFor(const Script& script, Sources& sources, const std::filesystem::path& score,
                                    const std::filesystem::path& file) {
    std::vector<std::string> command;
    addWords(command, fmt::format("ffmpeg -v error -y -f rawvideo -pix_fmt rgb32 -s {}x{} -r {} -i -", frameSize.x,
                                  frameSize.y, frameRate));
    const std::vector<std::string> inputs = soundInputs(script, sources, score);
    command.insert(command.end(), inputs.begin(), inputs.end());
    command.push_back("-filter_complex");
    command.push_back(mixGraph(script, 1, levelling(script, inputs)));
    addWords(command, outputFormat);
    command.push_back(file);
    return command;
}

} // namespace

Encoder::Encoder(const Script& script, Sources& sources, const std::filesystem::path& score,
                 const std::filesystem::path& file) {
    process.reset(spawn(commandFor(script, sources, score, file), G_SUBPROCESS_FLAGS_STDIN_PIPE));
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
